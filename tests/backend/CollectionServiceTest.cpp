#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>

#include "backend/Backend.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "platform/value/Json.h"

using backend::Backend;
using backend::BackendOptions;
using platform::Value;

namespace {

// Room "1" of the shipped settings: items 1 to 3; level 1 pays 500 chips for one of each, level 2
// 1,000 chips and 2 boosters for two of each, level 3 5 coins for three of each; a full claim
// resets to level 1.
class CollectionServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackendOptions o;
        o.db = ":memory:";
        o.secret = "collections-secret";
        o.dataDir = std::string(BINGO_SOURCE_DIR) + "/assets";
        server = std::make_unique<Backend>(o, [] { return std::int64_t{1700000000}; });
        ASSERT_TRUE(server->start());
        auto player = server->players().login("guest:coll", "coll", "2026-12-26 10:00:00");
        ASSERT_TRUE(player);
        id = player->id;
        ledger = std::make_unique<backend::DatabaseLedger>(server->database(), &server->collections());
        ASSERT_TRUE(ledger->createTables());
    }
    void TearDown() override { server->stop(); }

    // A round of the room that won these items, booked as the game server books it.
    void roundWon(const std::string& items, const char* room = "1") {
        Value rewards = Value::object();
        rewards.set("coll_itms", platform::Json::parseOr(items, Value::object()));
        ledger->roundRewards(std::to_string(id), room, ++round, rewards);
    }
    Value call(const char* api, const Value& params) {
        Value meta = Value::object();
        meta.set("comm_sig", std::to_string(++batch));
        meta.set("user_id", std::to_string(id));
        meta.set("user_sig", server->signer().sign(std::to_string(id)));
        Value env = Value::object();
        env.set("meta", meta);
        env.set("requests", Value::array({Value::array({api, params})}));
        return server->gateway().process(env).get("response").at(0);
    }
    Value claim(int level, const char* room = "1") {
        Value params = Value::object();
        params.set("room_id", room);
        params.set("level", level);
        return call("Collections.comColl", params);
    }
    Value reset() {
        Value params = Value::object();
        params.set("room_id", "1");
        return call("Collections.rstColl", params);
    }
    Value record() {
        const Value list = call("User.get", Value::array()).get("collections");
        return list.length() == 1 ? list.at(0) : Value(nullptr);
    }
    backend::Player stored() { return *server->players().find(id); }
    // The prince room's kept top-level target; 0 when it keeps none.
    int heldTarget() {
        const Value list = platform::Json::parseOr(server->collections().extraData(id, "18").value_or(""), Value());
        return list.isArray() && list.length() == 1 ? list.at(0).toInt() : 0;
    }

    std::unique_ptr<Backend> server;
    std::unique_ptr<backend::DatabaseLedger> ledger;
    std::int64_t id = 0;
    int round = 0;
    int batch = 0;
};

TEST_F(CollectionServiceTest, ClaimsAreJudgedOnTheStoredItemsAndPaidOnce) {
    const auto start = stored();
    struct Step {
        const char* won;  // items a round wins before the call, or null
        int claimLevel;   // 0: a reset
        bool paid;
        std::int64_t chips, coins, boosters;  // totals gained since the start
        int mstCount;
    } steps[] = {
        {nullptr, 1, false, 0, 0, 0, 0},                // nothing collected
        {R"({"1": 1, "2": 1})", 1, false, 0, 0, 0, 0},  // two of three
        {R"({"3": 1, "9": 4})", 2, false, 0, 0, 0, 0},  // not the current level; item 9 is not the room's
        {nullptr, 1, true, 500, 0, 0, 1},
        {nullptr, 1, false, 500, 0, 0, 1},                        // claimed already
        {nullptr, 0, false, 500, 0, 0, 1},                        // a reset before the last level
        {R"({"1": 2, "2": 2, "3": 1})", 2, false, 500, 0, 0, 1},  // counts went back to 0 on level up
        {R"({"3": 1})", 2, true, 1500, 0, 2, 2},
        {R"({"1": 3, "2": 3, "3": 3})", 3, true, 1500, 5, 2, 3},
        {nullptr, 3, false, 1500, 5, 2, 3},
        {nullptr, 0, true, 1500, 5, 2, 1},
        {nullptr, 0, false, 1500, 5, 2, 1},  // nothing left to reset
    };
    int n = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(n++);
        if (step.won) roundWon(step.won);
        const Value answer = step.claimLevel > 0 ? claim(step.claimLevel) : reset();
        EXPECT_EQ(!answer.has("error"), step.paid) << platform::Json::stringify(answer);
        const auto now = stored();
        EXPECT_EQ(now.chips - start.chips, step.chips);
        EXPECT_EQ(now.coins - start.coins, step.coins);
        EXPECT_EQ(now.boosters - start.boosters, step.boosters);
        EXPECT_EQ(record().get("mst_count").toInt(), step.mstCount);
    }
    // After the reset the player starts level 2 again with nothing collected.
    const Value last = record();
    EXPECT_EQ(last.get("itm_1").toInt(), 0);
    EXPECT_FALSE(last.has("itm_9"));
}

// The plane room's suitcases: each level needs every souvenir of its continents (7, then 14,
// then 21), and the level the player collects is the one the game server deals souvenirs of.
TEST_F(CollectionServiceTest, TheSuitcasesFillContinentByContinent) {
    const auto souvenirs = [](int from, int to) {
        std::string items = "{";
        for (int i = from; i <= to; ++i)
            items += (i > from ? "," : "") + std::string("\"") + std::to_string(i) + "\":1";
        return items + "}";
    };
    const auto start = stored();
    EXPECT_EQ(server->collections().currentLevel(id, "15"), 1);
    roundWon(souvenirs(1, 6), "15");
    EXPECT_TRUE(claim(1, "15").has("error")) << "one souvenir short";
    roundWon(souvenirs(7, 7), "15");
    EXPECT_FALSE(claim(1, "15").has("error"));
    EXPECT_EQ(stored().chips - start.chips, 750);
    EXPECT_EQ(server->collections().currentLevel(id, "15"), 2);
    roundWon(souvenirs(1, 13), "15");
    EXPECT_TRUE(claim(2, "15").has("error")) << "Africa's last souvenir is missing";
    roundWon(souvenirs(14, 14), "15");
    EXPECT_FALSE(claim(2, "15").has("error"));
    EXPECT_EQ(stored().chips - start.chips, 2250);
    EXPECT_EQ(server->collections().currentLevel(id, "15"), 3);
}

// The prince room's kept lists are checked against the player's level: at level 2 an order of
// its ten bridge pieces, at the top level one hidden target above "start_num" (20) and at most
// the 30 required; the kept target then opens the top level's claim early.
TEST_F(CollectionServiceTest, ThePrinceRoomsListsAreCheckedAndItsTargetOpensTheClaim) {
    const auto save = [this](const char* list) {
        Value params = Value::object();
        params.set("room_id", "18");
        params.set("extra_data", platform::Json::parseOr(list, Value::array()));
        return !call("Collections.saveExtra", params).has("error");
    };
    EXPECT_FALSE(save("[1,2,3,4,5,6,7,8,9,10]")) << "level 1 keeps no list";
    roundWon(R"({"1": 5})", "18");
    EXPECT_FALSE(claim(1, "18").has("error"));
    EXPECT_FALSE(save("[1,2,3]")) << "not every piece";
    EXPECT_FALSE(save("[1,1,2,3,4,5,6,7,8,9]")) << "a piece twice";
    EXPECT_TRUE(save("[4,9,1,10,2,3,5,6,7,8]"));
    roundWon(R"({"1": 10})", "18");
    EXPECT_FALSE(claim(2, "18").has("error"));
    EXPECT_FALSE(save("[20]")) << "at the start, not above it";
    EXPECT_FALSE(save("[31]")) << "above the required count";
    EXPECT_TRUE(save("[24]"));
    const int target = heldTarget();
    ASSERT_GT(target, 20);
    ASSERT_LE(target, 30);
    roundWon(R"({"1": )" + std::to_string(target - 1) + "}", "18");
    EXPECT_TRUE(claim(3, "18").has("error")) << "below the hidden target";
    roundWon(R"({"1": 1})", "18");
    EXPECT_FALSE(claim(3, "18").has("error")) << "the hidden target reached, below the required 30";
}

// The top level's hidden target is the server's: the client's draw only asks for one, and no
// later save moves it, so a refused claim stays refused until the count reaches it.
TEST_F(CollectionServiceTest, ThePrinceRoomsHiddenTargetIsDrawnAndKeptByTheServer) {
    const auto save = [this](const std::string& list) {
        Value params = Value::object();
        params.set("room_id", "18");
        params.set("extra_data", platform::Json::parseOr(list, Value::array()));
        return call("Collections.saveExtra", params);
    };
    roundWon(R"({"1": 5})", "18");
    ASSERT_FALSE(claim(1, "18").has("error"));
    ASSERT_FALSE(save("[4,9,1,10,2,3,5,6,7,8]").has("error"));
    roundWon(R"({"1": 10})", "18");
    ASSERT_FALSE(claim(2, "18").has("error"));
    const Value first = save("[30]");
    ASSERT_FALSE(first.has("error")) << platform::Json::stringify(first);
    const int target = heldTarget();
    EXPECT_EQ(first.get("extra_data").toString(), "[" + std::to_string(target) + "]")
        << "the answer tells the kept one";
    EXPECT_FALSE(save("[" + std::to_string(target) + "]").has("error")) << "the same target again changes nothing";

    // Below the target: the claim is refused, and a save of the count as the target moves nothing.
    roundWon(R"({"1": )" + std::to_string(target - 1) + "}", "18");
    const auto before = stored();
    EXPECT_TRUE(claim(3, "18").has("error"));
    std::ostringstream log;
    auto* previous = std::clog.rdbuf(log.rdbuf());
    const Value moved = save("[" + std::to_string(target - 1) + "]");
    std::clog.rdbuf(previous);
    const std::string reason =
        target - 1 > 20 ? "the hidden target is kept by the server" : "the target lies outside its range";
    EXPECT_EQ(moved.get("message").toString(), reason);
    EXPECT_EQ(log.str(), "[CollectionService] Collections.saveExtra of player " + std::to_string(id) +
                             " in room 18 refused: " + reason + "\n");
    EXPECT_EQ(heldTarget(), target);
    EXPECT_TRUE(claim(3, "18").has("error")) << "still below the target";
    EXPECT_EQ(stored().chips, before.chips);
    roundWon(R"({"1": 1})", "18");
    EXPECT_FALSE(claim(3, "18").has("error"));
    EXPECT_GT(stored().chips, before.chips);
}

// The carnival's pot pays its number rounded up; a pot that is no positive number pays nothing
// and one beyond what a count holds pays the most it holds, never a wrapped negative amount.
TEST_F(CollectionServiceTest, TheCarnivalPotPaysWithinACount) {
    const struct {
        double pot;
        std::int64_t chips;  // the player's chips after the claim
    } cases[] = {
        {12.2, 1000 + 13},
        {-5, 1000},
        {std::nan(""), 1000},
        {1e19, std::numeric_limits<std::int64_t>::max()},
        {9.2e18, 1000 + 9200000000000000000},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pot);
        auto player = server->players().login("guest:pot" + std::to_string(++n), "pot", "2026-12-26 10:00:00");
        ASSERT_TRUE(player);
        id = player->id;
        player->chips = 1000;
        ASSERT_TRUE(server->players().saveProgress(*player));
        Value three = Value::object();
        three.set("1", 3);
        ASSERT_TRUE(server->collections().changeItems(id, "26", three, c.pot));
        EXPECT_FALSE(claim(1, "26").has("error"));
        EXPECT_EQ(stored().chips, c.chips);
    }
}

TEST_F(CollectionServiceTest, BadCallsAreRefusedWithAReason) {
    Value noRoom = Value::object();
    noRoom.set("level", 1);
    EXPECT_EQ(call("Collections.comColl", noRoom).get("message").toString(), "room_id is missing");
    Value noCollection = Value::object();
    noCollection.set("room_id", "2");
    noCollection.set("level", 1);
    EXPECT_EQ(call("Collections.comColl", noCollection).get("message").toString(), "the room has no collection");
    Value unknown = Value::object();
    unknown.set("room_id", "no such room");
    EXPECT_TRUE(call("Collections.rstColl", unknown).has("error"));
}

// A room's saved list is kept per player and room and comes back at every login; a list that is
// not a short list of whole numbers, or a room without a collection, keeps nothing.
TEST_F(CollectionServiceTest, SavedListsComeBackAtLoginAndBadOnesAreRefused) {
    auto save = [this](const char* room, const Value& list) {
        Value params = Value::object();
        params.set("room_id", room);
        params.set("extra_data", list);
        return call("Collections.saveExtra", params);
    };
    EXPECT_FALSE(save("1", platform::Json::parseOr("[3, 1, 2]", Value(nullptr))).has("error"));
    EXPECT_EQ(record().get("extra_data").toString(), "[3,1,2]");
    EXPECT_FALSE(save("1", Value("[0,4]")).has("error")) << "the list may come as its text";
    EXPECT_EQ(record().get("extra_data").toString(), "[0,4]");

    Value tooLong = Value::array();
    for (std::size_t i = 0; i <= backend::CollectionService::MAX_EXTRA_ENTRIES; ++i)
        tooLong.push(1);
    const struct {
        const char* room;
        Value list;
        const char* reason;
    } refused[] = {
        {"1", Value("[1, 2.5]"), "extra_data holds no whole numbers"},
        {"1", platform::Json::parseOr(R"([1, "2"])", Value(nullptr)), "extra_data holds no whole numbers"},
        {"1", Value("{oops"), "extra_data is no short list"},
        {"1", Value(7), "extra_data is no short list"},
        {"1", tooLong, "extra_data is no short list"},
        {"no such room", Value("[1]"), "the room has no collection"},
        {"26", Value("[1]"), "the room keeps no list"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(save(c.room, c.list).get("message").toString(), c.reason);
    }
    EXPECT_EQ(record().get("extra_data").toString(), "[0,4]") << "a refused list changes nothing";
    EXPECT_EQ(record().get("mst_count").toInt(), 0) << "the collection itself is untouched";
}

// The photo room's saved list is the player's order of its thirty pictures: each picture once.
TEST_F(CollectionServiceTest, ThePhotoRoomKeepsOnlyAnOrderOfItsPictures) {
    auto save = [this](const std::string& list) {
        Value params = Value::object();
        params.set("room_id", "21");
        params.set("extra_data", Value(list));
        return call("Collections.saveExtra", params);
    };
    std::string order = "[30";
    for (int p = 29; p >= 1; --p)
        order += "," + std::to_string(p);
    order += "]";
    EXPECT_FALSE(save(order).has("error"));
    EXPECT_EQ(record().get("extra_data").toString(), order);
    const std::string twice = "[1" + order.substr(3);
    const std::string shorter = order.substr(0, order.size() - 3) + "]";
    for (const auto& bad : {std::string("[3,1,2]"), twice, shorter}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(save(bad).get("message").toString(), "extra_data is no order of the pictures");
    }
    EXPECT_EQ(record().get("extra_data").toString(), order);
}

// Room "22", the gift-conveyor room: its saved list is the order of the current level's pieces
// (10, 12 and 14 of them), the last level's last piece last.
TEST_F(CollectionServiceTest, TheTreeRoomKeepsOnlyAnOrderOfTheLevelsPieces) {
    const auto save = [this](const char* list) {
        Value params = Value::object();
        params.set("room_id", "22");
        params.set("extra_data", platform::Json::parseOr(list, Value::array()));
        return call("Collections.saveExtra", params);
    };
    const struct {
        int level;
        const char* list;
        bool kept;
    } cases[] = {
        {1, "[3,1,2,4,5,6,7,8,9,10]", true},
        {1, "[1,2,3,4,5,6,7,8,9]", false},
        {1, "[1,1,2,3,4,5,6,7,8,9]", false},
        {1, "[0,1,2,3,4,5,6,7,8,9]", false},
        {2, "[3,1,2,4,5,6,7,8,9,10]", false},
        {2, "[12,11,10,9,8,7,6,5,4,3,2,1]", true},
        {3, "[14,1,2,3,4,5,6,7,8,9,10,11,12,13]", false},
        {3, "[2,1,3,4,5,6,7,8,9,10,11,12,13,14]", true},
    };
    int level = 1;
    std::string kept;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        for (; level < c.level; ++level) {
            roundWon(R"({"1": 14})", "22");
            ASSERT_FALSE(claim(level, "22").has("error"));
        }
        const auto answer = save(c.list);
        EXPECT_EQ(!answer.has("error"), c.kept) << answer.get("message").toString();
        if (c.kept) kept = c.list;
        EXPECT_EQ(record().get("extra_data").toString(), kept);
    }
}

// Room "17", the ice-cream room: the rounds win scoops (item 1); its cones take 3, 4, 3, 5 ...
// scoops and a cone of 3 pays 100 chips, of 4 150. A cone is finished from the stored scoops,
// the next one only, and paid once; the finished cones are item 2.
TEST_F(CollectionServiceTest, ConesAreFinishedFromTheStoredScoopsInTurnAndPaidOnce) {
    const auto start = stored();
    const auto scoopsWon = [&](int scoops) {
        Value rewards = Value::object();
        Value items = Value::object();
        items.set("1", scoops);
        rewards.set("coll_itms", items);
        ledger->roundRewards(std::to_string(id), "17", ++round, rewards);
    };
    const auto cone = [&](const Value& number) {
        Value params = Value::object();
        params.set("room_id", "17");
        if (!number.isUndefined()) params.set("cone_num", number);
        return call("Collections.compCone", params);
    };
    struct Step {
        int scoops;  // won before the call
        Value cone;
        const char* refusal;       // null: finished and paid
        std::int64_t paid, chips;  // the answer's chips, the chips gained since the start
        int finished;
    } steps[] = {
        {0, Value(1), "not enough scoops for the cone", 0, 0, 0},
        {5, Value(2), "not the next cone", 0, 0, 0},
        {0, Value(1), nullptr, 100, 100, 1},
        {0, Value(1), "not the next cone", 0, 100, 1},  // asked again: paid once
        {0, Value(2), "not enough scoops for the cone", 0, 100, 1},
        {1, Value(2), "not enough scoops for the cone", 0, 100, 1},  // one short of the 7
        {1, Value(2), nullptr, 150, 250, 2},
        {0, Value(), "cone_num is missing", 0, 250, 2},
    };
    int n = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(n++);
        if (step.scoops > 0) scoopsWon(step.scoops);
        const Value answer = cone(step.cone);
        if (step.refusal) {
            EXPECT_EQ(answer.get("message").toString(), step.refusal);
        } else {
            EXPECT_FALSE(answer.has("error")) << platform::Json::stringify(answer);
            EXPECT_EQ(answer.get("cone_num").toInt(), step.cone.toInt());
            EXPECT_EQ(answer.get("rwd_info").get("1").toInt(), step.paid);
        }
        EXPECT_EQ(stored().chips - start.chips, step.chips);
        EXPECT_EQ(record().get("itm_2").toInt(), step.finished);
    }
    Value classic = Value::object();
    classic.set("room_id", "1");
    classic.set("cone_num", 1);
    EXPECT_EQ(call("Collections.compCone", classic).get("message").toString(), "the collection has no cones");
}

// Room "23", the nut room: five kinds; a kind's reward (300 chips for kind 1, 400 for kind 2, 3
// coins, 2 boosters, 600 chips) is paid from the stored count once it holds the kind's target of
// 10, which it takes away. The claims per kind are the server's own list; a kind's reward never
// claims the level, and the collection resets once every kind's reward has been claimed.
TEST_F(CollectionServiceTest, KindRewardsArePaidFromTheStoredCountsAndNeverClaimTheLevel) {
    const auto start = stored();
    const auto nutsWon = [&](const char* items) { roundWon(items, "23"); };
    const auto kind = [&](int item, int level = 1) {
        Value params = Value::object();
        params.set("room_id", "23");
        params.set("itm_id", item);
        params.set("level", level);
        return call("Collections.compSubItm", params);
    };
    const auto save = [&](const char* list) {
        Value params = Value::object();
        params.set("room_id", "23");
        params.set("extra_data", platform::Json::parseOr(list, Value::array()));
        return call("Collections.saveExtra", params);
    };
    const auto nutRecord = [&]() {
        for (const auto& r : call("User.get", Value::array()).get("collections").elements())
            if (r.get("room_id").toString() == "23") return r;
        return Value(nullptr);
    };
    struct Step {
        const char* won;      // items won before the call, or null
        const char* action;   // "kind", "save", "claim" or "reset"
        int item;             // the kind asked for, or the level
        const char* list;     // the saved list
        const char* refusal;  // null: accepted
        std::int64_t chips;   // chips gained since the start
        int count1;           // the stored count of kind 1
        const char* claims;   // the stored claims, or null for none
    } steps[] = {
        {R"({"1":9})", "kind", 1, nullptr, "not enough of the kind", 0, 9, nullptr},
        {R"({"1":3})", "kind", 1, nullptr, nullptr, 300, 2, "[1,0,0,0,0]"},
        {nullptr, "kind", 1, nullptr, "not enough of the kind", 300, 2, "[1,0,0,0,0]"},
        {R"({"2":10})", "kind", 6, nullptr, "itm_id is no kind of the level", 300, 2, "[1,0,0,0,0]"},
        {nullptr, "save", 0, "[0,0,0,0,0]", "the kinds' claims are kept by the server", 300, 2, "[1,0,0,0,0]"},
        {nullptr, "save", 0, "[1,0,0,0,0]", nullptr, 300, 2, "[1,0,0,0,0]"},
        {nullptr, "claim", 1, nullptr, "the level is not complete", 300, 2, "[1,0,0,0,0]"},
        {nullptr, "reset", 0, nullptr, "the last level is not claimed", 300, 2, "[1,0,0,0,0]"},
        {nullptr, "kind", 2, nullptr, nullptr, 700, 2, "[1,1,0,0,0]"},
        {R"({"3":10,"4":10,"5":12})", "kind", 3, nullptr, nullptr, 700, 2, "[1,1,1,0,0]"},
        {nullptr, "kind", 4, nullptr, nullptr, 700, 2, "[1,1,1,1,0]"},
        {nullptr, "kind", 5, nullptr, nullptr, 1300, 2, "[1,1,1,1,1]"},
        {nullptr, "reset", 0, nullptr, nullptr, 1300, 0, "[0,0,0,0,0]"},
    };
    int n = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(n++);
        if (step.won) nutsWon(step.won);
        Value answer;
        if (std::string(step.action) == "kind") answer = kind(step.item);
        if (std::string(step.action) == "save") answer = save(step.list);
        if (std::string(step.action) == "claim") answer = claim(step.item, "23");
        if (std::string(step.action) == "reset") {
            Value params = Value::object();
            params.set("room_id", "23");
            answer = call("Collections.rstColl", params);
        }
        if (step.refusal) {
            EXPECT_EQ(answer.get("message").toString(), step.refusal);
        } else {
            EXPECT_FALSE(answer.has("error")) << platform::Json::stringify(answer);
        }
        EXPECT_EQ(stored().chips - start.chips, step.chips);
        const Value rec = nutRecord();
        EXPECT_EQ(rec.get("mst_count").toInt(), 0) << "a kind's reward never claims the level";
        EXPECT_EQ(rec.get("itm_1").toInt(), step.count1);
        if (step.claims) {
            EXPECT_EQ(rec.get("extra_data").toString(), step.claims);
        }
    }
    EXPECT_EQ(stored().coins - start.coins, 3);
    EXPECT_EQ(stored().boosters - start.boosters, 2);
    const Value answer = kind(1, 2);
    EXPECT_EQ(answer.get("message").toString(), "not the current level");
    Value classic = Value::object();
    classic.set("room_id", "1");
    classic.set("itm_id", 1);
    classic.set("level", 1);
    EXPECT_EQ(call("Collections.compSubItm", classic).get("message").toString(), "the room pays no kind rewards");
}

}  // namespace
