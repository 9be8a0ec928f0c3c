/*
 * Checks how a game room combines its fixed master data with the changing data of a round, and how
 * a room's type is cut from its name. `updateRoomData` supplies prices and limits,
 * `setGameDynamicData` the live counts, and the getters read across both.
 */
#include "core/services/sfs/SFSGameRoom.h"
#include "core/services/sfs/SFSProGameRoom.h"

#include "platform/value/Json.h"

#include <gtest/gtest.h>

namespace {

platform::Value roomData(const char* text) {
    return *platform::Json::parse(text);
}

TEST(SFSGameRoom, RoomInformationCopiesOnlyItsFourKeysAndClearsTheCountDownFirst) {
    core::SFSGameRoom room;
    room.setGameDynamicData(roomData(R"({"count_down": 3, "ga_state": 2, "tot_players": 4})"));
    EXPECT_EQ(room.countDownToStartGame(), 3);
    EXPECT_EQ(room.totalPlayers(), 4);
    EXPECT_TRUE(room.getGameDynamicData("ga_state").isUndefined());
    // With no `count_down` in this update the old 3 falls back to -1, while the player count of 4
    // is kept.
    room.setGameDynamicData(roomData(R"({"tot_cards": 2})"));
    EXPECT_EQ(room.countDownToStartGame(), -1);
    EXPECT_EQ(room.totalPlayers(), 4);
}

TEST(SFSGameRoom, MasterDataFeedsPricesAndRequiredCardsAndSurvivesRoundCleanUp) {
    core::SFSGameRoom room;
    EXPECT_EQ(room.cost(), 0);
    EXPECT_EQ(room.requiredCards(), 0);
    room.updateRoomData(roomData(R"({"chips": 50, "min_cards": 5, "bst_cldn_dly": 3000})"));
    room.setGameDynamicData(roomData(R"({"tot_cards": 3, "tot_players": 2, "bingos_left": 1})"));
    EXPECT_EQ(room.cost(), 50);
    // Cards still needed are the minimum less those already bought: 5 - 3 = 2.
    EXPECT_EQ(room.requiredCards(), 2);
    // The dynamic getters find master keys as well, and a number can be read as text.
    EXPECT_EQ(room.getGameDynamicDataInt("chips"), 50);
    EXPECT_EQ(room.getGameDynamicDataString("bst_cldn_dly"), "3000");
    room.cleanCurrentGameData();
    EXPECT_EQ(room.totalCards(), 0);
    EXPECT_EQ(room.bingosLeft(), 0);
    EXPECT_EQ(room.countDownToStartGame(), -1);
    EXPECT_EQ(room.totalPlayers(), 2);
    EXPECT_EQ(room.cost(), 50);
}

TEST(SFSGameRoom, RequiredCardsStayInRangeWhateverTheCountsAre) {
    // The last two rows leave the int range: 0 less the smallest int would be 2147483648 and is
    // held at 2147483647, and the smallest int less 1 stays where it is.
    const struct {
        const char* master;
        const char* dynamic;
        int required;
    } cases[] = {
        {R"({"min_cards": 5})", R"({"tot_cards": 3})", 2},
        {R"({"min_cards": 0})", R"({"tot_cards": -2147483648})", 2147483647},
        {R"({"min_cards": -2147483648})", R"({"tot_cards": 1})", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        core::SFSGameRoom room;
        room.updateRoomData(roomData(c.master));
        room.setGameDynamicData(roomData(c.dynamic));
        EXPECT_EQ(room.requiredCards(), c.required) << c.master << " " << c.dynamic;
    }
}

TEST(SFSProGameRoom, TypeIsTheNameUpToItsLastUnderscore) {
    EXPECT_EQ(core::SFSProGameRoom::typeOf("bingo75_1"), "bingo75");
    EXPECT_EQ(core::SFSProGameRoom::typeOf("a_b_12"), "a_b");
    // Without an underscore there is no type, so the result is empty, not the whole name.
    EXPECT_EQ(core::SFSProGameRoom::typeOf("lobby"), "");
    EXPECT_EQ(core::SFSProGameRoom::typeOf("_3"), "");
}

}  // namespace
