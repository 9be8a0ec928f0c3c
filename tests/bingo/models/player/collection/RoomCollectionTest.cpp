/*
 * Builds single room collections from settings and player records written as JSON, without a
 * player or context, and checks how levels are read, counted, claimed and reset. The make helper
 * joins the pieces and calls initFrom; settingsRoom supplies five levels that differ in their item
 * rules, and tests edit or replace it for special cases. A record's mst_count is the number of
 * levels already claimed, so play goes on one level above it, or stays on the last.
 */
#include <gtest/gtest.h>

#include "bingo/models/player/collection/RoomCollection.h"
#include "bingo/support/ModelKeys.h"
#include "platform/value/Json.h"

using bingo::RoomCollection;
using bingo::testing::ModelKeys;
using platform::Json;
using platform::Value;

namespace {

// Bad test data is reported with the parser's message, and the test goes on with a default Value
// instead of reading an empty optional.
Value parse(const std::string& text) {
    std::string error;
    auto v = Json::parse(text, &error);
    EXPECT_TRUE(v.has_value()) << error;
    return v ? *v : Value();
}

// A room with five levels of two items; level 2 keeps its counts when claimed.
Value settingsRoom(const std::string& ladder = R"("mast_level": 5, "rset_level": 2)") {
    // The ladder is spliced in as raw text, so it has to be complete JSON members without a comma
    // at the end; the next piece supplies that comma.
    return parse(R"({"id": "11", "name_id": "500", "has_coll": "1", "cinfos": {"cinfo": {"7": {
        "itm_map": {"1": "itm_1", "2": "itm_2"},
        "itm_info": {"1": 2, "2": 3},
        )" + ladder +
                 R"(,
        "level_info": {
          "1": {"rwd_info": {"1": 100}, "man_itm": 0},
          "2": {"rwd_info": {"1": 200}, "man_itm": 2, "no_reset": 1, "itm_info": {}},
          "3": {"rwd_info": {"2": 5}, "man_itm": 1, "itm_cnt": 4, "itm_info": {"1": 1}},
          "4": {"rwd_info": {"6": 25}, "man_itm": -1, "disp_itm_cnt": 9, "itm_info": {"2": 6}},
          "5": {"rwd_info": {"1": 900}, "man_itm": 2}}}}}})");
}

std::shared_ptr<RoomCollection> make(const std::string& records, const Value& room = settingsRoom(),
                                     const std::string& id = "11") {
    auto c = std::make_shared<RoomCollection>();
    // Just pattern "3" is provided, so lookups of other ids have nothing to find.
    c->initFrom(ModelKeys::model(), id, room, "Room Eleven", parse(records), parse(R"({"3": {"patterns": "0,6,12"}})"));
    return c;
}

const auto key = ModelKeys::model();

}  // namespace

TEST(RoomCollection, PlayerRecordPicksTheLevelAndTheCounts) {
    // Two records fit the room, and the first one wins: item "1" counts 3, not 9. Its id is a
    // number and still matches the string "11".
    auto cptr = make(R"([{"room_id": 11, "mst_count": 2, "itm_1": 3, "itm_2": 1},
                      {"room_id": "11", "mst_count": 0, "itm_1": 9}])");
    auto& c = *cptr;
    ASSERT_TRUE(c.available());
    EXPECT_EQ(c.name(), "Room Eleven");
    EXPECT_EQ(c.maxLevel(), 5);
    EXPECT_EQ(c.currentLevel()->level(), 3);
    EXPECT_EQ(c.getItemCount("1"), 3);
    EXPECT_EQ(c.getItemCount("9"), 0);
    for (int k = 1; k <= 5; ++k) {
        // With mst_count 2, levels 1 and 2 are claimed and level 3 is the active one.
        EXPECT_EQ(c.getLevel(k)->claimed(), k <= 2) << k;
        EXPECT_EQ(c.getLevel(k)->active(), k == 3) << k;
    }
    // Counts show on the current level and the last one only.
    EXPECT_EQ(c.getLevel(3)->items()[0]->userCount(), 3);
    EXPECT_EQ(c.getLevel(5)->items()[1]->userCount(), 1);
    // -1 means that a level shows no count, which is different from having collected 0.
    EXPECT_EQ(c.getLevel(1)->items()[0]->userCount(), -1);
    // Levels are numbered from 1, and a number outside the range gives a null pointer.
    EXPECT_EQ(c.getLevel(0), nullptr);
    EXPECT_EQ(c.getLevel(6), nullptr);
}

TEST(RoomCollection, LevelsReadTheirItemRules) {
    auto cptr = make("[]");
    auto& c = *cptr;
    const auto l2 = c.getLevel(2);  // empty own list: the collection's items
    ASSERT_EQ(l2->items().size(), 2u);
    EXPECT_FALSE(l2->resetOnLevelUp());
    const auto l3 = c.getLevel(3);  // own list, raised to the lowest count
    ASSERT_EQ(l3->items().size(), 1u);
    // The item's own count is 1, but itm_cnt sets a floor of 4.
    EXPECT_EQ(l3->items()[0]->requiredCount(), 4);
    const auto l4 = c.getLevel(4);
    // The count on display can differ from the one required: disp_itm_cnt shows 9 although 6 are
    // needed. With man_itm at -1, the mandatory count comes out as those 6. Level 2 sets no
    // display count, so it shows the required 2.
    EXPECT_EQ(l4->items()[0]->displayCount(), 9);
    EXPECT_EQ(l4->mandatoryCount(), 6);
    EXPECT_EQ(l2->items()[0]->displayCount(), 2);
    EXPECT_EQ(l2->items()[0]->itemMap(), "itm_1");
    EXPECT_EQ(c.getLevel(1)->rewards().get("1").toInt(), 100);

    // Level 1 needs 2 of item "1" and 3 of item "2". After these calls both kinds have been seen,
    // but the second has 1 of 3, so the level isn't complete; two more finish it. The unknown item
    // is ignored.
    c.addItem(key, "1", 2);
    c.addItem(key, "2", 1);
    c.addItem(key, "nope", 5);
    const auto l1 = c.currentLevel();
    EXPECT_EQ(l1->uniqItemsCollected(), 2);
    EXPECT_FALSE(l1->completed());
    EXPECT_TRUE(l1->mandatoryCountReached());  // total rule: 2 + 1 >= 2
    c.addItem(key, "2", 2);
    EXPECT_TRUE(l1->completed());
}

TEST(RoomCollection, LevelWithoutItemsIsCompleteButNeverReachesItsCount) {
    auto room = settingsRoom();
    // Both item lists have to go: with just the level's own list empty, it would fall back to the
    // collection's items. get returns shared objects, so these chained calls edit room itself.
    room.get("cinfos").get("cinfo").get("7").get("level_info").get("1").remove("man_itm");
    room.get("cinfos").get("cinfo").get("7").get("level_info").get("1").set("itm_info", Value::object());
    room.get("cinfos").get("cinfo").get("7").remove("itm_info");
    auto cptr = make("[]", room);
    auto& c = *cptr;
    const auto l1 = c.getLevel(1);
    EXPECT_TRUE(l1->items().empty());
    // Nothing is left to collect, so the level is complete, yet it has no count to reach. Code
    // can't take one answer to imply the other.
    EXPECT_TRUE(l1->completed());
    EXPECT_FALSE(l1->mandatoryCountReached());
}

TEST(RoomCollection, ClaimingMovesOnAndClearsCountsUnlessTheLevelKeepsThem) {
    auto cptr = make(R"([{"room_id": "11", "mst_count": 1, "itm_1": 2, "itm_2": 3}])");
    auto& c = *cptr;
    c.moveToNextLevel(key);  // level 2 keeps the counts
    EXPECT_EQ(c.currentLevel()->level(), 3);
    EXPECT_EQ(c.getItemCount("1"), 2);
    c.moveToNextLevel(key);  // level 3 resets them
    EXPECT_EQ(c.getItemCount("1"), 0);
    // The record started with one claimed level, and two moves make it three.
    EXPECT_EQ(c.claimedLevel(), 3);
    // Leaves level 4 for level 5, where the four items added next are enough to see whether the
    // last claim clears them.
    c.moveToNextLevel(key);
    c.addItem(key, "2", 4);
    c.moveToNextLevel(key);  // the last level stays claimed and active with its counts
    EXPECT_EQ(c.currentLevel()->level(), 5);
    EXPECT_TRUE(c.currentLevel()->claimed());
    EXPECT_TRUE(c.currentLevel()->active());
    EXPECT_EQ(c.getItemCount("2"), 4);
}

TEST(RoomCollection, ResetGoesBackToALevelOfTheLadderOnly) {
    auto cptr = make(R"([{"room_id": "11", "mst_count": 5, "itm_1": 7}])");
    auto& c = *cptr;
    // All five levels are claimed and the reset level lies below the last, so a reset is possible.
    EXPECT_TRUE(c.isReset());
    EXPECT_EQ(c.currentLevel()->level(), 5);
    // A negative level, the last level itself and one past the end are refused, and a refusal
    // leaves both level and counts as they were.
    for (int bad : {-1, 5, 9})
        EXPECT_FALSE(c.resetToLevel(bad)) << bad;
    EXPECT_EQ(c.currentLevel()->level(), 5);
    EXPECT_EQ(c.getItemCount("1"), 7);

    ASSERT_TRUE(c.resetToLevel(c.resetLevel()));
    // The argument names the last level that stays claimed, so resetting to 2 makes level 3 the
    // current one.
    EXPECT_EQ(c.currentLevel()->level(), 3);
    EXPECT_EQ(c.claimedLevel(), 2);
    EXPECT_EQ(c.getItemCount("1"), 0);
    for (int k = 3; k <= 5; ++k) {
        EXPECT_FALSE(c.getLevel(k)->claimed()) << k;
        EXPECT_EQ(c.getLevel(k)->active(), k == 3) << k;
        // All levels above the reset level read 0 now, including level 4, which is neither current
        // nor last.
        EXPECT_EQ(c.getLevel(k)->items()[0]->userCount(), 0) << k;
    }
    EXPECT_TRUE(c.getLevel(2)->claimed());

    // Goes back to the very first level and also sets the extra data to "0".
    c.resetLevelToZero();
    EXPECT_EQ(c.currentLevel()->level(), 1);
    EXPECT_EQ(*c.extraUserData(), "0");
}

TEST(RoomCollection, LadderBoundsAndLevelCounting) {
    struct Case {
        const char* ladder;
        int mast;
        int reset;
        bool isReset;
    };
    // A reset needs a reset level of at least 1 that lies below the top one, so 2 and 2 don't
    // qualify. A reset level of 0 reads as -1, the value for none. Numbers written as strings are
    // accepted.
    const Case cases[] = {
        {R"("mast_level": 5, "rset_level": 2)", 5, 2, true},
        {R"("mast_level": 5)", 5, -1, false},
        {R"("mast_level": "0", "rset_level": 0)", 0, -1, false},
        {R"("mast_level": "", "rset_level": "3")", -1, 3, false},
        {R"("mast_level": 2, "rset_level": 2)", 2, 2, false},
    };
    for (const auto& c : cases) {
        auto collptr = make("[]", settingsRoom(c.ladder));
        auto& coll = *collptr;
        EXPECT_EQ(coll.mastLevel(), c.mast) << c.ladder;
        EXPECT_EQ(coll.resetLevel(), c.reset) << c.ladder;
        EXPECT_EQ(coll.isReset(), c.isReset) << c.ladder;
    }
    auto gap = settingsRoom();
    gap.get("cinfos").get("cinfo").get("7").get("level_info").remove("3");
    // Levels are counted upwards from 1 until one is missing. Without level 3 the count stops at
    // 2, even though 4 and 5 are still in the settings.
    EXPECT_EQ(make("[]", gap)->maxLevel(), 2);
}

TEST(RoomCollection, RoomsWithoutACollectionIgnoreEverything) {
    // The player has a record for this room, but the settings decide: without a collection there
    // are no levels, the current level is null, and added items vanish silently.
    auto cptr = make(R"([{"room_id": "11", "mst_count": 1}])", parse(R"({"has_coll": "0", "cinfos": {}})"));
    auto& c = *cptr;
    EXPECT_FALSE(c.available());
    EXPECT_EQ(c.maxLevel(), 0);
    EXPECT_EQ(c.currentLevel(), nullptr);
    c.addItem(key, "1", 1);
    EXPECT_EQ(c.getItemCount("1"), 0);
    EXPECT_TRUE(c.itemsMap().keys().empty());
}

TEST(RoomCollection, ExtraDataByRoom) {
    // This room keeps item counts as JSON text inside the extra data. The 5 there replaces the
    // record's 2 for the first item, while a 0 leaves the second item's 2 in place.
    auto room34ptr = make(R"([{"room_id": "34", "mst_count": 0, "itm_1": 2, "itm_2": 2,
                            "extra_data": "{\"itm_1\": 5, \"itm_2\": 0}"}])",
                          settingsRoom(), "34");
    auto& room34 = *room34ptr;
    EXPECT_EQ(room34.getItemCount("1"), 5);
    EXPECT_EQ(room34.getItemCount("2"), 2);

    // A saved list comes back for any room, not only those that used to keep one.
    for (const char* id : {"36", "9", "18"}) {
        auto saved =
            make(std::string(R"([{"room_id": ")") + id + R"(", "extra_data": "[1, 2, 3]"}])", settingsRoom(), id);
        EXPECT_EQ(saved->extraUserDataAsArray().length(), 3u) << id;
    }
    auto brokenptr = make(R"([{"room_id": "37", "extra_data": "{oops"}])", settingsRoom(), "37");
    auto& broken = *brokenptr;
    // Text that can't be parsed gives an empty array, so callers can loop over it, and the raw
    // text is kept unchanged.
    EXPECT_TRUE(broken.extraUserDataAsArray().isArray());
    EXPECT_EQ(broken.extraUserDataAsArray().length(), 0u);
    EXPECT_EQ(*broken.extraUserData(), "{oops");

    auto carnivalptr = make(R"([{"room_id": "26", "extra_data": "10"}])", settingsRoom(), "26");
    auto& carnival = *carnivalptr;
    // The reward is added to the number stored as text: 10 + 2.5 gives "12.5". With true as the
    // last argument the value replaces the old one instead, which is how it gets back to "0".
    carnival.setsoloBingoReward(key, "2.5");
    EXPECT_EQ(*carnival.extraUserData(), "12.5");
    carnival.setsoloBingoReward(key, "0", true);
    EXPECT_EQ(*carnival.extraUserData(), "0");
    auto freshptr = make("[]");
    auto& fresh = *freshptr;
    EXPECT_FALSE(fresh.extraUserData().has_value());
    // Without earlier data the sum starts from nothing, so the result is the plain "4".
    fresh.setsoloBingoReward(key, "4");
    EXPECT_EQ(*fresh.extraUserData(), "4");
}

TEST(RoomCollection, PatternsOfItemsAndItemIds) {
    auto cptr = make("[]");
    auto& c = *cptr;
    // The pattern text is split into numbers. An id without a pattern gives no value at all rather
    // than an empty list.
    EXPECT_EQ(*c.getPattern("3"), (std::vector<int>{0, 6, 12}));
    for (const char* none : {"15", "0", "x", "4"})
        EXPECT_FALSE(c.getPattern(none).has_value()) << none;
    // Drops the "itm_" prefix, which turns a key of the player record into the id that
    // getItemCount and addItem take.
    EXPECT_EQ(RoomCollection::getItemId("itm_5"), "5");
}
