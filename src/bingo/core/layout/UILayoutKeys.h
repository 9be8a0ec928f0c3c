/*
 * Holds compile-time constants only: unsigned numbers that select rows of the layout table, and
 * text keys that name pieces of art. Callers pass a number to UILayout, which hands back the row's
 * values; the background and screenshot code of BingoViewPort reads the first two numbers this
 * way. The two groups are separate key spaces, so a layout number can't stand in for an asset key.
 * Since the values are compiled into their users, code that uses a changed constant has to be
 * rebuilt along with the table.
 */
#pragma once

namespace bingo {

// The layout table's keys and the asset keys of the compiled-in art. A key's number is its only
// identity: the order never changes, and keys without a row keep their places.
class UILayoutKeys {
public:
    // Its row holds at least two values where present, width first and height second.
    // BingoViewPort::makeBackground checks the size before reading them and falls back to the game
    // resolution when the row is absent or shorter.
    static constexpr unsigned RESOLUTION = 0;
    // Read as a single number, not as a list: the screenshot code multiplies its 1024 by 768 base
    // area and its blur radius by it.
    static constexpr unsigned OVERALL_SCALE = 1;
    static constexpr unsigned HUD_XP_BAR = 2;
    static constexpr unsigned HUD_CHIPS = 3;
    static constexpr unsigned HUD_COINS = 4;
    static constexpr unsigned HUD_POWERUPS = 5;
    static constexpr unsigned HUD_KEYS = 6;
    static constexpr unsigned HUD_ICON_TOP_LEFT = 7;
    static constexpr unsigned HUD_ICON_LEFT = 8;
    static constexpr unsigned HUD_GIFTS_COUNTER = 9;
    static constexpr unsigned GAME_COMPONENTS_SHAPES = 10;
    static constexpr unsigned GAME_CARD_POSITION_SINGLE = 11;
    static constexpr unsigned GAME_CARD_POSITION_MULTIPLE = 12;
    static constexpr unsigned GAME_ROOM_INFO = 13;
    static constexpr unsigned GAME_CHAT_WINNERS = 14;
    static constexpr unsigned GAME_CHAT_MSG = 15;
    static constexpr unsigned GAME_RIGHT_BUTTONS = 16;
    static constexpr unsigned GAME_NUMBER_CHART = 17;
    static constexpr unsigned GAME_CELLS_POSITION = 18;
    static constexpr unsigned GAME_CELL_VIEW = 19;
    static constexpr unsigned GAME_NUMBER_CALLING = 20;
    static constexpr unsigned GAME_POWERUP_METER = 21;
    static constexpr unsigned ROOM_BUY_CARD = 22;
    static constexpr unsigned LOBBY_ELEMENTS = 23;
    static constexpr unsigned LOBBY_CAROUSEL = 24;
    static constexpr unsigned LOBBY_MENU_GPU = 25;
    static constexpr unsigned BINGO_ANIM_GOOD = 26;
    static constexpr unsigned BINGO_ANIM_BAD_FREEZE = 27;
    static constexpr unsigned TRN_BUY_CARD = 28;
    static constexpr unsigned SPL_2014_ROMANCE_CARD = 29;
    static constexpr unsigned SPL_2014_ROMANCE_COLLECTION = 30;
    static constexpr unsigned SPL_2014_XMAS_CARD = 31;
    static constexpr unsigned SPL_2014_XMAS_NUMBER_CELLS = 32;
    static constexpr unsigned SPL_2014_XMAS_COLLECTION_POPUP = 33;
    static constexpr unsigned SPL_RM_03_COLLECTION = 34;
    static constexpr unsigned SPL_RM_04_CARD = 35;
    static constexpr unsigned SPL_RM_04_COLLECTION = 36;
    static constexpr unsigned SPL_RM_05_CELL_VIEW = 37;
    static constexpr unsigned POW_APPLY = 38;
    static constexpr unsigned POPUP_STORE = 39;
    static constexpr unsigned POPUP_COLLECTION = 40;
    static constexpr unsigned POPUP_ACHIVEMENT = 41;
    static constexpr unsigned POPUP_GAME_SUMMARY = 42;
    static constexpr unsigned POPUP_PATTERN = 43;
    static constexpr unsigned POPUP_LEVELUP = 44;
    static constexpr unsigned POPUP_LOGIN_BONUS = 45;
    static constexpr unsigned POPUP_GENERIC = 46;
    static constexpr unsigned POPUP_GIFTS = 47;
    static constexpr unsigned POPUP_RETENTION_BONUS = 48;
    static constexpr unsigned POPUP_REPORT_ISSUE = 49;
    // One past the highest key, so it is a count and not a key itself. Keys run from 0 to 49
    // without a gap; a new one takes 50 and raises this to 51.
    static constexpr unsigned TOTAL_KEYS = 50;

    // Asset keys are matched by their text, so the spelling of the literal matters and not the
    // name of the constant.
    static constexpr const char* ASSET_KEYS_GENERIC = "assetKeyGeneric";
    static constexpr const char* ASSET_KEYS_GDPR_POPUP = "assetKeyGdprPopup";
    static constexpr const char* ASSET_KEYS_REPORT_POPUP = "assetKeyReportPopup";
    static constexpr const char* ASSET_KEYS_REPORT_BTN = "assetKeyReportBtn";
    static constexpr const char* ASSET_KEYS_GUEST_PIC = "assetKeyGuestPic";
    static constexpr const char* ASSET_KEYS_TUT_MSG_BOX = "assetKeyTutMsgBox";
    static constexpr const char* ASSET_KEYS_TUT_ARROW = "assetKeyTutArrow";
    static constexpr const char* ASSET_KEYS_TUT_FOCUS = "assetKeyTutFocus";
};

}  // namespace bingo
