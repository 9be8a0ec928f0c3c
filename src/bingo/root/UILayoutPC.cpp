/*
 * Fills two static tables that the layout base class serves: rows of numbers by key, and art
 * classes by key. The number table has to be filled first, because the art step reads the overall
 * scale back from it to build the names of the scaled tutorial art. Some art comes from the
 * platform class and the rest is looked up by name in the class registry. Changing the scale row
 * therefore changes which tutorial classes are looked up.
 */
#include "bingo/root/UILayoutPC.h"

#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/platform/BingoPlatform.h"
#include "platform/mvc/ClassRegistry.h"

namespace bingo {

// Starts from an empty table, so numbers left from an earlier fill cannot survive. A key that gets
// no row below stays a null pointer, not an empty row.
void UILayoutPC::init() {
    values.assign(UILayoutKeys::TOTAL_KEYS, nullptr);
    // The lambda captures nothing and can still write to the table because the table is static.
    // The key indexes the table directly, so it must be below TOTAL_KEYS, the size assigned above.
    auto row = [](unsigned key, std::vector<double> numbers) {
        // Each row is a new vector behind a shared pointer. Whoever kept a pointer to an older row
        // goes on seeing the old numbers after a refill.
        values[key] = std::make_shared<std::vector<double>>(std::move(numbers));
    };
    row(UILayoutKeys::RESOLUTION, {1024, 768});
    // Also decides the art names: initAssets turns this 1 into the "1" of "TUT_1x_ARROW".
    row(UILayoutKeys::OVERALL_SCALE, {1});
    row(UILayoutKeys::HUD_XP_BAR, {159, 38, 60});
    row(UILayoutKeys::HUD_CHIPS, {340, 38});
    row(UILayoutKeys::HUD_COINS, {511, 38});
    row(UILayoutKeys::HUD_POWERUPS, {685, 38});
    row(UILayoutKeys::HUD_KEYS, {857, 38});
    row(UILayoutKeys::HUD_ICON_TOP_LEFT, {20, 20});
    row(UILayoutKeys::HUD_GIFTS_COUNTER, {53, -2.5});
    row(UILayoutKeys::HUD_ICON_LEFT, {20, 120, 85});
    row(UILayoutKeys::GAME_COMPONENTS_SHAPES, {0,   0,   203, 125, 0,   131, 203, 128, 0,   268, 203, 500, 210, 0,
                                               600, 768, 821, 0,   203, 162, 821, 167, 203, 95,  821, 268, 203, 500});
    // Unlike the literal rows around it, this one takes its numbers from named constants, so a
    // change to those moves this row too.
    row(UILayoutKeys::GAME_CARD_POSITION_SINGLE, {GameCardX, GameCardY});
    row(UILayoutKeys::GAME_CARD_POSITION_MULTIPLE, {22, 74, 290, 349});
    row(UILayoutKeys::GAME_ROOM_INFO, {0, 8, 42, -3, 122, 60});
    row(UILayoutKeys::GAME_CHAT_WINNERS, {7.5, 13, 3, 42, 61,  160, 366, 360, 164, 47,  12, 0,    0,  145, 325, 157.5,
                                          31,  12, 0, 0,  181, 418, 0,   64,  180, 401, 15, -380, 77, 440, 50});
    row(UILayoutKeys::GAME_RIGHT_BUTTONS, {14, 14, 3.5, 3.3, 4, 10.15, 10.15});
    row(UILayoutKeys::GAME_NUMBER_CHART, {5, 12, 7, 28, 33.7, 29.7});
    row(UILayoutKeys::GAME_POWERUP_METER, {100, 69, 1.25});
    row(UILayoutKeys::GAME_CELLS_POSITION, {5.55, 38.1, 52.4, 52.2});
    row(UILayoutKeys::SPL_2014_ROMANCE_CARD, {281, 28, 125, 235, 162});
    row(UILayoutKeys::SPL_RM_04_CARD, {229, 46, 52.5, 32, 32});
    row(UILayoutKeys::SPL_RM_05_CELL_VIEW, {1.5, 2.5, 23, 25, 25.65, 25.75, 25.5, 25.75});
    row(UILayoutKeys::GAME_NUMBER_CALLING, {28, -16.5, 58, 21, 0, 233, 6, 70.25});
    row(UILayoutKeys::GAME_CELL_VIEW, {0, -1, 23, 25, 25.65, 25.75, 25.5, 25.75});
    row(UILayoutKeys::ROOM_BUY_CARD, {65, 105, 38, 237, 210, 818, 39, 80, 230, 123});
    row(UILayoutKeys::TRN_BUY_CARD, {43, 80, 148, 97});
    row(UILayoutKeys::POPUP_STORE, {101, 145, 289, 300, 5, 240, 0, 206, 804, 95});
    row(UILayoutKeys::POPUP_COLLECTION, {34, 4, 80, 105, 168, 163, 797, 6, 3.35, 5, 14.4, 14.4});
    row(UILayoutKeys::POPUP_PATTERN, {176, 215, 143, 140, 5, 7.75, 6.3, 7.6, 18.4, 18.4});
    row(UILayoutKeys::POPUP_ACHIVEMENT, {34, 4, 34, 110, 142, 868, 558, 1.32, 12, 907, 109});
    row(UILayoutKeys::POPUP_GAME_SUMMARY, {519, 248, 200, 169});
    row(UILayoutKeys::POPUP_LEVELUP, {48, 10, 300, 205, 440, 238, 300, 225, 440, 238});
    row(UILayoutKeys::LOBBY_ELEMENTS, {171, 603, 179, 6.5, 7, 144.5, 17});
    row(UILayoutKeys::LOBBY_CAROUSEL, {660, 494, 2, 182, 460, 842, 460, 512, 285, 892, -165, -988});
    row(UILayoutKeys::LOBBY_MENU_GPU, {512, 365, -165, -130, 0, 1, 1, 200, 0.7, 0.7, 300, 0.4, 0.3, 350, 0.3, 0});
    row(UILayoutKeys::POW_APPLY, {301, 390, 20, 137, 168, 24, 24, 267, 311, 20});
    row(UILayoutKeys::BINGO_ANIM_GOOD, {0, 0, 272, 313, 20, 136, 163});
    row(UILayoutKeys::GAME_CHAT_MSG, {5, 5, 150});
    row(UILayoutKeys::POPUP_GENERIC, {149, 158});
    row(UILayoutKeys::POPUP_REPORT_ISSUE, {149, 224});
    row(UILayoutKeys::POPUP_GIFTS, {110, 248, 140, 98, 228, 206, 56, 6, 128, 48, 62});
    row(UILayoutKeys::POPUP_RETENTION_BONUS, {62, 236, 179});
    row(UILayoutKeys::SPL_2014_ROMANCE_COLLECTION, {690, 539, 39, 512, 440});
    row(UILayoutKeys::SPL_2014_XMAS_NUMBER_CELLS, {35, 12, 7, 27, 33.6, 29.65});
    row(UILayoutKeys::SPL_2014_XMAS_CARD,
        {15.2, 41, 51.7, 52.3, 250, 265, -53, -21, -50, 254, 102, 249, 19, 79, 200, 259, 224, -10, 52, 337, 35});
    row(UILayoutKeys::SPL_2014_XMAS_COLLECTION_POPUP, {125, 140, 213, 190});
}

// Joins the package, "::" and the name into the registry key, so the name has to match the
// registered one exactly. The package constant is wrapped in a std::string because two C strings
// cannot be joined with +.
platform::mvc::ClassRef UILayoutPC::embeddedClass(const std::string& name) {
    return platform::mvc::ClassRegistry::instance().find(std::string(EMBEDDED_ASSETS_PACKAGE) + "::" + name);
}

void UILayoutPC::initAssets() {
    // The cast to int comes first because std::to_string on a double would give "1.000000" and no
    // class name would match. It also drops any fraction: a scale of 1.5 would still pick the 1x
    // names.
    const std::string s = std::to_string(static_cast<int>(getNum(UILayoutKeys::OVERALL_SCALE)));
    assets[UILayoutKeys::ASSET_KEYS_GENERIC] = BingoPlatform::assetGenericPopupSmall();
    assets[UILayoutKeys::ASSET_KEYS_GDPR_POPUP] = BingoPlatform::assetGdprPopup();
    assets[UILayoutKeys::ASSET_KEYS_REPORT_POPUP] = BingoPlatform::assetReportIssuePopup();
    assets[UILayoutKeys::ASSET_KEYS_REPORT_BTN] = BingoPlatform::assetReportIssueButton();
    assets[UILayoutKeys::ASSET_KEYS_GUEST_PIC] = BingoPlatform::assetGuestPic();
    // With a scale of 1 the three lookups ask for TUT_1x_MSG_BOX, TUT_1x_ARROW and TUT_1x_FOCUS.
    // Another whole scale needs all three registered under its own number.
    assets[UILayoutKeys::ASSET_KEYS_TUT_MSG_BOX] = embeddedClass("TUT_" + s + "x_MSG_BOX");
    assets[UILayoutKeys::ASSET_KEYS_TUT_ARROW] = embeddedClass("TUT_" + s + "x_ARROW");
    assets[UILayoutKeys::ASSET_KEYS_TUT_FOCUS] = embeddedClass("TUT_" + s + "x_FOCUS");
}

}  // namespace bingo
