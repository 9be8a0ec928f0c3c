/*
 * Fixes the text keys that link art libraries, the class pool and the screens. Each key stands
 * once as a named constant and once in one of four arrays at the end, so a walk over an array
 * reaches a whole group while a screen names a single key. The arrays are built from the
 * constants, so a changed string reaches both uses, but a new constant joins no group until it is
 * also put into an array. The constants must stay above the arrays, because initialisers of static
 * members see only names declared before them.
 */
#pragma once

#include <array>

namespace bingo {

// The keys under which the display classes of the downloaded art libraries are kept in the class
// pool, and under which the screens look their art up. Grouped by the library that fills them,
// so a cache command can walk a whole library's keys.
struct AssetsKeys {
    // The lobby and HUD library.
    static constexpr const char* HUD_XP_BAR = "hudXPBar";
    static constexpr const char* HUD_INVITES = "hudInvites";
    static constexpr const char* HUD_POWERUPS = "hudPowerups";
    static constexpr const char* HUD_KEYS = "hudKeys";
    static constexpr const char* HUD_SETTINGS = "hudSettings";
    static constexpr const char* HUD_HOME = "hudHome";
    static constexpr const char* HUD_SHOP = "hudShop";
    static constexpr const char* HUD_GIFTS = "hudGifts";
    static constexpr const char* HUD_SALES = "hudSales";
    // This key begins with the whole text of HUD_GIFTS, so keys have to be compared in full: a
    // prefix test for "hudGifts" would match the counter too.
    static constexpr const char* HUD_GIFTS_COUNTER = "hudGiftsCounter";
    static constexpr const char* HUD_COLLECTIONS = "hudCollections";
    static constexpr const char* HUD_COINS = "hudCoins";
    static constexpr const char* HUD_CHIPS = "hudChips";
    static constexpr const char* HUD_ACHIEVEMENTS = "hudAchievements";
    static constexpr const char* HUD_TUTORIAL = "hudTutorial";
    // The lobby keys share an array with the HUD keys though they lack the "hud" prefix;
    // membership follows the array, not the spelling.
    static constexpr const char* LOBBY_CAROUSEL_ARROW = "lobbyCarouselArrow";
    static constexpr const char* LOBBY_ROOM_TYPE_SELECTION = "lobbyRoomTypeSelection";
    static constexpr const char* LOBBY_ROOM_TYPE_COMING_SOON = "lobbyRoomTypeComingSoon";

    // The buy-card library.
    static constexpr const char* ROOM_BUY_CARD = "roomBuyCard";
    // The state number follows without an underscore, "roomBuyCardState1", unlike the constant's
    // name. Text built at run time has to copy the string, not the identifier.
    static constexpr const char* ROOM_BUY_CARD_STATE_1 = "roomBuyCardState1";
    static constexpr const char* ROOM_BUY_CARD_STATE_2 = "roomBuyCardState2";
    static constexpr const char* ROOM_BUY_CARD_SLOT = "roomBuyCardSlot";
    static constexpr const char* ROOM_BUY_CARD_SLOT_LOCK_RIBBON = "roomBuyCardSlotLockRibbon";

    // The room library; a room's own art can replace these under the same keys.
    static constexpr const char* CARD = "card";
    // Replacing art under an existing key needs no change to the arrays, since they hold keys and
    // not classes.
    static constexpr const char* NUMBER_CELL = "numberCell";
    static constexpr const char* DAUBER = "dauber";
    static constexpr const char* NUMBER_CALLING_BALL_TEXT = "numberCallingBallText";
    static constexpr const char* NUMBER_CALLING_BALL_GLOW = "numberCallingBallGlow";
    static constexpr const char* NUMBER_CALLING_BALL_RED = "numberCallingBallRed";
    static constexpr const char* NUMBER_CALLING_BALL_GREEN = "numberCallingBallGreen";
    static constexpr const char* NUMBER_CALLING_BALL_BLUE = "numberCallingBallBlue";
    static constexpr const char* NUMBER_CALLING_BALL_PINK = "numberCallingBallPink";
    static constexpr const char* NUMBER_CALLING_BALL_YELLOW = "numberCallingBallYellow";
    static constexpr const char* GAME_ROOM_INFO = "gameRoomInfo";
    static constexpr const char* GAME_CHAT_AND_WINNERS = "gameChatAndWinners";
    static constexpr const char* GAME_WINNERS_SLOT = "gameWinnersSlot";
    static constexpr const char* GAME_NUMBER_CHART = "gameNumberChart";
    static constexpr const char* GAME_COLLECTION_PATTERN_BUTTONS = "gameCollectionPatternButtons";
    static constexpr const char* GAME_POWERUP_METER = "gamePowerupMeter";
    // Written "Xp" here but "XP" in HUD_XP_BAR's "hudXPBar"; an exact text match needs the same
    // case.
    static constexpr const char* GAME_CELL_XP_FLY = "gameCellXpFly";
    // Has no "game" prefix, yet it belongs to the ROOM array and is walked with the room's art.
    static constexpr const char* SCROLLBAR_1 = "scrollbar1";

    // The popup libraries.
    static constexpr const char* POPUP_GAMESUMMARY = "popupGameSummary";
    static constexpr const char* POPUP_GAMESUMMARY_CHEST = "popupGameSummaryChest";
    static constexpr const char* POPUP_STORE = "popupStore";
    static constexpr const char* POPUP_STORE_SLOT = "popupStoreSlot";
    static constexpr const char* POPUP_STORE_PACK_CHIPS = "popupStorePackChips";
    static constexpr const char* POPUP_STORE_PACK_COINS = "popupStorePackCoins";
    // The capitals in "popupStorePackPPs" are part of the key, so a key derived by plain
    // camel-casing of the constant would miss it.
    static constexpr const char* POPUP_STORE_PACK_PPS = "popupStorePackPPs";
    static constexpr const char* POPUP_STORE_PACK_KEYS = "popupStorePackKeys";
    static constexpr const char* POPUP_BG_TYPE_1 = "popupBgType1";
    static constexpr const char* POPUP_BG_TYPE_2 = "popupBgType2";
    static constexpr const char* POPUP_BG_TYPE_3 = "popupBgType3";
    static constexpr const char* POPUP_COLLECTION = "popupCollection";
    static constexpr const char* POPUP_COLLECTION_SLOT = "popupCollectionSlot";
    static constexpr const char* POPUP_ACHIEVEMENT = "popupAchievement";
    static constexpr const char* POPUP_ACHIEVEMENT_SLOT = "popupAchievementSlot";
    static constexpr const char* POPUP_PATTERN = "popupPattern";
    static constexpr const char* POPUP_PATTERN_SLOT = "popupPatternSlot";
    // The one key whose text contains an underscore: "popupSettings_1", where the backgrounds
    // above use forms such as "popupBgType1".
    static constexpr const char* POPUP_SETTINGS_1 = "popupSettings_1";
    static constexpr const char* POPUP_LEVELUP = "popupLevelup";
    static constexpr const char* POPUP_LOGIN_BONUS = "popupLoginBonus";
    static constexpr const char* POPUP_SPECIAL_LEVELUP = "popupSpecialLevelup";

    // The element type, const char*, and the length, 18 here, are deduced from the list, so adding
    // an entry needs no count to be changed. The elements are pointers: comparing two with ==
    // compares addresses, so match them by text, for instance through std::string.
    static constexpr std::array LOBBY_AND_HUD = {HUD_XP_BAR,
                                                 HUD_INVITES,
                                                 HUD_POWERUPS,
                                                 HUD_KEYS,
                                                 HUD_SETTINGS,
                                                 HUD_HOME,
                                                 HUD_SHOP,
                                                 HUD_GIFTS,
                                                 HUD_SALES,
                                                 HUD_GIFTS_COUNTER,
                                                 HUD_COLLECTIONS,
                                                 HUD_COINS,
                                                 HUD_CHIPS,
                                                 HUD_ACHIEVEMENTS,
                                                 HUD_TUTORIAL,
                                                 LOBBY_CAROUSEL_ARROW,
                                                 LOBBY_ROOM_TYPE_SELECTION,
                                                 LOBBY_ROOM_TYPE_COMING_SOON};
    // Holds the five buy-card keys. "roomBuyCard" is the start of the other four, so a walk has to
    // use these entries rather than search for the prefix.
    static constexpr std::array BUY_CARD = {ROOM_BUY_CARD, ROOM_BUY_CARD_STATE_1, ROOM_BUY_CARD_STATE_2,
                                            ROOM_BUY_CARD_SLOT, ROOM_BUY_CARD_SLOT_LOCK_RIBBON};
    // Eighteen keys, none of which is in another array, so handling this group leaves the keys of
    // the lobby, the buy cards and the popups alone.
    static constexpr std::array ROOM = {CARD,
                                        NUMBER_CELL,
                                        DAUBER,
                                        NUMBER_CALLING_BALL_TEXT,
                                        NUMBER_CALLING_BALL_GLOW,
                                        NUMBER_CALLING_BALL_RED,
                                        NUMBER_CALLING_BALL_GREEN,
                                        NUMBER_CALLING_BALL_BLUE,
                                        NUMBER_CALLING_BALL_PINK,
                                        NUMBER_CALLING_BALL_YELLOW,
                                        GAME_ROOM_INFO,
                                        GAME_CHAT_AND_WINNERS,
                                        GAME_WINNERS_SLOT,
                                        GAME_NUMBER_CHART,
                                        GAME_COLLECTION_PATTERN_BUTTONS,
                                        GAME_POWERUP_METER,
                                        GAME_CELL_XP_FLY,
                                        SCROLLBAR_1};
    // Holds 21 keys for all popups together. A walk over it touches every popup's art, shared
    // backgrounds and slots included; a single popup has to be handled by its own constants.
    static constexpr std::array POPUPS = {POPUP_GAMESUMMARY,     POPUP_GAMESUMMARY_CHEST, POPUP_STORE,
                                          POPUP_STORE_SLOT,      POPUP_STORE_PACK_CHIPS,  POPUP_STORE_PACK_COINS,
                                          POPUP_STORE_PACK_PPS,  POPUP_STORE_PACK_KEYS,   POPUP_BG_TYPE_1,
                                          POPUP_BG_TYPE_2,       POPUP_BG_TYPE_3,         POPUP_COLLECTION,
                                          POPUP_COLLECTION_SLOT, POPUP_ACHIEVEMENT,       POPUP_ACHIEVEMENT_SLOT,
                                          POPUP_PATTERN,         POPUP_PATTERN_SLOT,      POPUP_SETTINGS_1,
                                          POPUP_LEVELUP,         POPUP_LOGIN_BONUS,       POPUP_SPECIAL_LEVELUP};
};

}  // namespace bingo
