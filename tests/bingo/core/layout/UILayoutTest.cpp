/*
 * Checks the layout table that every screen reads its positions and art from. The table is static:
 * UILayoutPC::init fills it for art scale 1 and UILayoutDevices::init for scale 2, each replacing
 * the previous filling, and lookups answer from whichever ran last. The tests therefore fill it
 * themselves before reading. The single-card position is kept apart from the fillings and survives
 * them, so the fixture sets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "bingo/core/assets/EmbeddedArtClasses.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/root/UILayoutDevices.h"
#include "bingo/root/UILayoutPC.h"

using bingo::UILayout;
using bingo::UILayoutKeys;
using K = bingo::UILayoutKeys;

namespace {

// The row lengths of the table; 0 for the keys that have no row.
const std::pair<unsigned, std::size_t> rowSizes[] = {
    {K::RESOLUTION, 2},
    {K::OVERALL_SCALE, 1},
    {K::HUD_XP_BAR, 3},
    {K::HUD_CHIPS, 2},
    {K::HUD_COINS, 2},
    {K::HUD_POWERUPS, 2},
    {K::HUD_KEYS, 2},
    {K::HUD_ICON_TOP_LEFT, 2},
    {K::HUD_ICON_LEFT, 3},
    {K::HUD_GIFTS_COUNTER, 2},
    {K::GAME_COMPONENTS_SHAPES, 28},
    {K::GAME_CARD_POSITION_SINGLE, 2},
    {K::GAME_CARD_POSITION_MULTIPLE, 4},
    {K::GAME_ROOM_INFO, 6},
    {K::GAME_CHAT_WINNERS, 31},
    {K::GAME_CHAT_MSG, 3},
    {K::GAME_RIGHT_BUTTONS, 7},
    {K::GAME_NUMBER_CHART, 6},
    {K::GAME_CELLS_POSITION, 4},
    {K::GAME_CELL_VIEW, 8},
    {K::GAME_NUMBER_CALLING, 8},
    {K::GAME_POWERUP_METER, 3},
    {K::ROOM_BUY_CARD, 10},
    {K::LOBBY_ELEMENTS, 7},
    {K::LOBBY_CAROUSEL, 12},
    {K::LOBBY_MENU_GPU, 16},
    {K::BINGO_ANIM_GOOD, 7},
    {K::BINGO_ANIM_BAD_FREEZE, 0},
    {K::TRN_BUY_CARD, 4},
    {K::SPL_2014_ROMANCE_CARD, 5},
    {K::SPL_2014_ROMANCE_COLLECTION, 5},
    {K::SPL_2014_XMAS_CARD, 21},
    {K::SPL_2014_XMAS_NUMBER_CELLS, 6},
    {K::SPL_2014_XMAS_COLLECTION_POPUP, 4},
    {K::SPL_RM_03_COLLECTION, 0},
    {K::SPL_RM_04_CARD, 5},
    {K::SPL_RM_04_COLLECTION, 0},
    {K::SPL_RM_05_CELL_VIEW, 8},
    {K::POW_APPLY, 10},
    {K::POPUP_STORE, 10},
    {K::POPUP_COLLECTION, 12},
    {K::POPUP_ACHIVEMENT, 11},
    {K::POPUP_GAME_SUMMARY, 4},
    {K::POPUP_PATTERN, 10},
    {K::POPUP_LEVELUP, 10},
    {K::POPUP_LOGIN_BONUS, 0},
    {K::POPUP_GENERIC, 2},
    {K::POPUP_GIFTS, 11},
    {K::POPUP_RETENTION_BONUS, 3},
    {K::POPUP_REPORT_ISSUE, 2},
};

class UILayoutTest : public ::testing::Test {
protected:
    // Also runs before each test, so a position left behind by other code in the same process
    // cannot change the numbers expected here.
    void SetUp() override { UILayout::GameCardPos(84, 140); }
    // The single-card position holds for every later filling: the game's own is put back.
    void TearDown() override { UILayout::GameCardPos(84, 140); }
};

// Pins key numbers as well as row sizes, since a key inserted in the middle would shift all the
// later ones.
TEST_F(UILayoutTest, KeyNumbersAndRowSizesOfBothScales) {
    EXPECT_EQ(K::RESOLUTION, 0u);
    EXPECT_EQ(K::OVERALL_SCALE, 1u);
    EXPECT_EQ(K::LOBBY_MENU_GPU, 25u);
    EXPECT_EQ(K::POPUP_GENERIC, 46u);
    EXPECT_EQ(K::POPUP_REPORT_ISSUE, 49u);
    EXPECT_EQ(K::TOTAL_KEYS, 50u);
    // Stops the test when a key is added without an entry in rowSizes; otherwise the loop below
    // would pass without looking at the new row.
    ASSERT_EQ(std::size(rowSizes), std::size_t(K::TOTAL_KEYS));
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 fills the table at scale 1 and pass 1 at scale 2; the row lengths must be the
        // same in both.
        pass == 0 ? bingo::UILayoutPC::init() : bingo::UILayoutDevices::init();
        for (auto [key, size] : rowSizes) {
            SCOPED_TRACE("key " + std::to_string(key) + " pass " + std::to_string(pass));
            auto row = UILayout::getValues(key);
            // A key without a row is a valid state: getValues gives null and getPos gives no
            // position.
            if (size == 0) {
                EXPECT_EQ(row, nullptr);
                EXPECT_FALSE(UILayout::getPos(key));
            } else {
                ASSERT_NE(row, nullptr);
                EXPECT_EQ(row->size(), size);
            }
        }
    }
}

TEST_F(UILayoutTest, LookupsAtArtScaleOneAndTwo) {
    bingo::UILayoutPC::init();
    EXPECT_EQ(UILayout::getNum(K::OVERALL_SCALE), 1);
    EXPECT_EQ(UILayout::getPos(K::RESOLUTION), platform::display::Point(1024, 768));
    EXPECT_EQ(UILayout::getPos(K::HUD_GIFTS_COUNTER), platform::display::Point(53, -2.5));
    // Holds on to the scale 1 list while the next init refills the table, to show that a filling
    // makes new lists and does not rewrite the old ones.
    auto before = UILayout::getValues(K::GAME_POWERUP_METER);

    bingo::UILayoutDevices::init();
    EXPECT_EQ(UILayout::getNum(K::OVERALL_SCALE), 2);
    // Twice the 1024 x 768 of the scale 1 table.
    EXPECT_EQ(UILayout::getPos(K::RESOLUTION), platform::display::Point(2048, 1536));
    EXPECT_EQ(UILayout::getPos(K::HUD_CHIPS), platform::display::Point(680, 76));
    EXPECT_EQ(UILayout::getPos(K::POPUP_GENERIC), platform::display::Point(298, 316));
    EXPECT_DOUBLE_EQ((*UILayout::getValues(K::GAME_POWERUP_METER))[2], 2.5) << "ratios are doubled too";
    EXPECT_DOUBLE_EQ((*before)[2], 1.25) << "lists handed out earlier keep their numbers";

    auto menu = UILayout::getValues(K::LOBBY_MENU_GPU);
    const double doubled[] = {1024, 730, -330, -260, 0, 1, 1, 400, 0.7, 0.7, 600, 0.4, 0.3, 700, 0.3, 0};
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_DOUBLE_EQ((*menu)[i], doubled[i]) << "index " << i;

    // TOTAL_KEYS is 50, one past the last key, so this covers an out-of-range key. Each lookup has
    // its own empty answer: null for lists, 0 for a number and no value for a position.
    EXPECT_EQ(UILayout::getValues(K::TOTAL_KEYS), nullptr);
    EXPECT_EQ(UILayout::getNum(K::TOTAL_KEYS), 0);
    EXPECT_EQ(UILayout::getValuesRange(K::TOTAL_KEYS, 0), nullptr);
    EXPECT_FALSE(UILayout::getPos(K::TOTAL_KEYS));
    EXPECT_FALSE(UILayout::getPos(K::OVERALL_SCALE)) << "a one-number row is no position";
    EXPECT_EQ(UILayout::getValues(K::POPUP_LOGIN_BONUS), nullptr);
    // Compares pointers, not contents. Since both calls return the same list, a caller that writes
    // to it changes the table for everyone.
    EXPECT_EQ(UILayout::getValues(K::RESOLUTION), UILayout::getValues(K::RESOLUTION)) << "the table's own list";
}

TEST_F(UILayoutTest, RangesAreNewLists) {
    bingo::UILayoutPC::init();
    // Starts at index 2 of a row of 7 numbers and, with no length given, runs to the end, which
    // leaves 5.
    auto tail = UILayout::getValuesRange(K::GAME_RIGHT_BUTTONS, 2);
    EXPECT_EQ(*tail, (std::vector<double>{3.5, 3.3, 4, 10.15, 10.15}));
    (*tail)[0] = 99;
    // The 99 written to the range has not reached the table, which still holds 3.5 at index 2.
    EXPECT_DOUBLE_EQ((*UILayout::getValues(K::GAME_RIGHT_BUTTONS))[2], 3.5);
    // Covers indexes 1 and 2 of the row.
    EXPECT_EQ(*UILayout::getValuesRange(K::GAME_RIGHT_BUTTONS, 1, 2), (std::vector<double>{14, 3.5}));
    // A start past the end of a known row gives an empty list, unlike an unknown key, which gives
    // null.
    EXPECT_TRUE(UILayout::getValuesRange(K::GAME_RIGHT_BUTTONS, 9)->empty());
}

TEST_F(UILayoutTest, SingleCardPositionHoldsForEveryLaterFilling) {
    // The position is given in scale 1 units: (84, 70) reads back as (168, 140) after the scale 2
    // filling.
    UILayout::GameCardPos(84, 70);
    EXPECT_EQ(UILayout::getValues(K::GAME_CARD_POSITION_SINGLE), UILayout::getValues(K::GAME_CARD_POSITION_SINGLE));
    bingo::UILayoutDevices::init();
    EXPECT_EQ(UILayout::getPos(K::GAME_CARD_POSITION_SINGLE), platform::display::Point(168, 140));
    // A second filling must start from the stored (84, 70) again. Doubling the previous result
    // would give (336, 280).
    bingo::UILayoutDevices::init();
    EXPECT_EQ(UILayout::getPos(K::GAME_CARD_POSITION_SINGLE), platform::display::Point(168, 140));
    bingo::UILayoutPC::init();
    EXPECT_EQ(UILayout::getPos(K::GAME_CARD_POSITION_SINGLE), platform::display::Point(84, 70));
}

// Each filling points every asset key at the built-in art of its scale; the consent popup is
// built in at 2x only, so the desktop's table has none.
TEST_F(UILayoutTest, AssetKeysResolveToTheArtOfTheTablesScale) {
    // Function pointers let one loop run both fillings. The rows come first and then the asset
    // keys.
    struct Case {
        void (*init)();
        void (*initAssets)();
        int scale;
    } cases[] = {{&bingo::UILayoutDevices::init, &bingo::UILayoutDevices::initAssets, 2},
                 {&bingo::UILayoutPC::init, &bingo::UILayoutPC::initAssets, 1}};
    bingo::EmbeddedArtClasses::registerAll();  // as the game root does at start
    // The 2x table comes first, so the second pass also shows that the desktop filling does not
    // keep the consent popup set by the pass before it.
    for (const auto& c : cases) {
        c.init();
        c.initAssets();
        SCOPED_TRACE(c.scale);
        const std::string x = std::to_string(c.scale) + "x";
        const std::pair<const char*, std::string> named[] = {
            {K::ASSET_KEYS_GENERIC, "GENERIC_POPUP_SMALL_" + x},
            {K::ASSET_KEYS_REPORT_POPUP, "POPUP_REPORT_ISSUE_POPUP_" + x},
            {K::ASSET_KEYS_REPORT_BTN, "POPUP_REPORT_ISSUE_BTN_" + x},
            {K::ASSET_KEYS_GUEST_PIC, "GUEST_PIC_" + x},
            {K::ASSET_KEYS_TUT_MSG_BOX, "TUT_" + x + "_MSG_BOX"},
            {K::ASSET_KEYS_TUT_ARROW, "TUT_" + x + "_ARROW"},
            {K::ASSET_KEYS_TUT_FOCUS, "TUT_" + x + "_FOCUS"},
        };
        for (const auto& [key, art] : named)
            EXPECT_EQ(UILayout::getAsset(key).shortName(), art) << key;
        EXPECT_EQ(static_cast<bool>(UILayout::getAsset(K::ASSET_KEYS_GDPR_POPUP)), c.scale == 2);
        // An unknown asset key gives an empty reference that tests false.
        EXPECT_FALSE(UILayout::getAsset("noSuchKey"));
    }
}

}  // namespace
