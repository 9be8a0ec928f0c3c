/*
 * Plays tournaments from entry to reward on an in-memory back end. The client's calls go through
 * the gateway as signed envelopes, while cards and points are booked directly on a DatabaseLedger
 * that shares the server's database. An entry has to come before a round can be bought, and the
 * three rounds before the reward can be claimed; the tests read the outcome back from the player's
 * item counts and stored chips. Time moves only when a test changes the fixture's clock. The last
 * test covers the rules alone: reading the slabs, finding the slab for a total and naming a
 * round's item.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "platform/value/Json.h"
#include "rules/tournament/TournamentRules.h"

using backend::Backend;
using backend::BackendOptions;
using bingo::TournamentRules;
using platform::Value;

namespace {

// The shipped tournament room "20": entry fee 500 chips, 3 rounds, slabs 0, 400, 800, 1200 and
// 1600 points paying 500, 1,500, 3,000, 5,000 (and 10 coins) and 8,000 chips (and 25 coins).
class TournamentServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackendOptions o;
        o.db = ":memory:";
        o.secret = "tournament-secret";
        o.dataDir = std::string(BINGO_SOURCE_DIR) + "/assets";
        // The clock captures the fixture and reads now on every call, so a test moves the server's
        // time just by changing that member.
        server = std::make_unique<Backend>(o, [this] { return now; });
        ASSERT_TRUE(server->start());
        auto player = server->players().login("guest:tour", "tour", "2026-12-26 10:00:00");
        ASSERT_TRUE(player);
        id = player->id;
        // The ledger is given the server's tournament service as well, so buying cards in the
        // tournament room also takes one of the entry's rounds.
        ledger = std::make_unique<backend::DatabaseLedger>(server->database(), &server->collections(),
                                                           &server->tournament());
        ASSERT_TRUE(ledger->createTables());
    }
    void TearDown() override { server->stop(); }

    // Sends one request and returns its answer. The requests are a list of name and parameter
    // pairs, and with a single pair in the envelope the answer is the first response. Refusals
    // come back as an ordinary Value with "error" and "message", so callers check for those.
    Value call(const char* api) {
        Value params = Value::object();
        params.set("room_id", "20");
        Value meta = Value::object();
        // The number goes up with each call, so no two envelopes of a test carry the same
        // comm_sig.
        meta.set("comm_sig", std::to_string(++batch));
        meta.set("user_id", std::to_string(id));
        meta.set("user_sig", server->signer().sign(std::to_string(id)));
        Value env = Value::object();
        env.set("meta", meta);
        env.set("requests", Value::array({Value::array({api, params})}));
        return server->gateway().process(env).get("response").at(0);
    }
    // A round of the tournament room as the game server books it: its cards, then its points.
    bool playRound(int points) {
        // The game round goes up even if the purchase below is refused. In the first test the
        // refused attempt uses game round 1, so the tournament's rounds 1 to 3 are game rounds 2
        // to 4.
        ++round;
        // No cards means no round, so the points are not booked either.
        if (!ledger->cardsBought(std::to_string(id), "20", round, 4, 0)) return false;
        Value rewards = Value::object();
        Value won = Value::object();
        won.set(TournamentRules::POINTS_KEY, points);
        rewards.set("coll_itms", won);
        ledger->roundRewards(std::to_string(id), "20", round, rewards);
        return true;
    }
    Value items() { return server->collections().itemCounts(id, "20"); }
    Value userInfo() { return call("User.get").get("user_info"); }
    // Returns a copy, so a value kept from before a call can be compared with the balance after
    // it.
    backend::Player stored() { return *server->players().find(id); }

    // The ledger is declared after the server and so is destroyed first, which it must be because
    // it works on the server's database and services.
    std::unique_ptr<Backend> server;
    std::unique_ptr<backend::DatabaseLedger> ledger;
    std::int64_t now = 1700000000;
    std::int64_t id = 0;
    int batch = 0;
    int round = 0;
};

// Three rounds of a free entry with their points, then the reward of the slab at or below the
// total; what is not earned is refused.
TEST_F(TournamentServiceTest, ThreeRoundsBookTheirPointsAndPayTheirSlab) {
    // -1 stands for no running tournament. After the entry the time left is the full 86400
    // seconds, as the clock has not moved.
    EXPECT_EQ(userInfo().get("tour_time_left").toInt(), -1);
    EXPECT_FALSE(playRound(10)) << "no tournament entered: no round";
    EXPECT_EQ(call("Tournament.claimReward").get("message").toString(), "no tournament entered");

    const Value entered = call("Tournament.getFreeRound");
    ASSERT_FALSE(entered.has("error")) << platform::Json::stringify(entered);
    EXPECT_EQ(entered.get("rounds").toInt(), 3);
    EXPECT_EQ(userInfo().get("tour_time_left").toInt64(), 86400);
    EXPECT_EQ(call("Tournament.buyRounds").get("message").toString(), "a tournament is entered");

    ASSERT_TRUE(playRound(300));
    EXPECT_EQ(call("Tournament.claimReward").get("message").toString(), "rounds are left to play");
    // A round with 0 points still uses up one of the three.
    ASSERT_TRUE(playRound(0));
    ASSERT_TRUE(playRound(550));
    // The refusal also keeps the 1000 points out; had they been booked, the total would be 1850
    // and reach the top slab instead.
    EXPECT_FALSE(playRound(1000)) << "only three rounds";
    const Value counts = items();
    // The slots run backwards: round 1 is item "3", round 2 item "2" and round 3 item "1". Item
    // "14" holds the rounds left.
    EXPECT_EQ(counts.get("3").toInt(), 300);
    EXPECT_EQ(counts.get("2").toInt(), 0);
    EXPECT_EQ(counts.get("1").toInt(), 550);
    EXPECT_EQ(counts.get("14").toInt(), 0);

    // 850 points: the 800 slab.
    const auto before = stored();
    const Value paid = call("Tournament.claimReward");
    ASSERT_FALSE(paid.has("error")) << platform::Json::stringify(paid);
    // The slab index counts from 0. 300 + 0 + 550 = 850 passes the thresholds 0, 400 and 800 but
    // not 1200, which gives index 2 and its 3000 chips.
    EXPECT_EQ(paid.get("slab").toInt(), 2);
    EXPECT_EQ(stored().chips - before.chips, 3000);
    // Claiming clears the entry and the scores with it, so the second claim below finds no
    // tournament and cannot pay again.
    EXPECT_EQ(items().get("13").toInt(), 0);
    EXPECT_EQ(items().get("3").toInt(), 0);
    EXPECT_EQ(call("Tournament.claimReward").get("message").toString(), "no tournament entered");

    // The free entry waits a day; the paid one takes the fee.
    EXPECT_EQ(call("Tournament.getFreeRound").get("message").toString(), "the free entry is not ready");
    const auto beforeFee = stored();
    ASSERT_FALSE(call("Tournament.buyRounds").has("error"));
    EXPECT_EQ(beforeFee.chips - stored().chips, 500);
    EXPECT_EQ(items().get("14").toInt(), 3);
    // The paid entry was made at the old value of now, so this is exactly its whole running time.
    // The tournament is already over when the time left reaches 0.
    now += 86400;
    EXPECT_EQ(userInfo().get("tour_time_left").toInt(), -1);
}

// The game server books a round's points when the round pays, which may be after the player's
// cards for the next round were bought, or after a purchase was called off: each round's points
// still land in the slot of the tournament round its own cards took.
TEST_F(TournamentServiceTest, PointsLandInTheRoundTheirCardsTookWhateverWasBookedBetween) {
    // BUY takes a tournament round for a game round, CANCEL gives it back and PAY books the
    // points.
    enum Kind { BUY, CANCEL, PAY };
    struct Step {
        Kind kind;
        int gameRound;
        int points;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int round1, round2, round3, left;
    };
    // In the second case game rounds 1 and 2 hold slots 1 and 2 before either pays, so the 100
    // points must go to slot 1 although slot 2 was taken last. In the third, calling off game
    // round 1 frees slot 1, game round 2 takes it, and 120 lands there with 2 rounds left. In the
    // fourth, game round 9 bought no cards, so its 500 points are dropped.
    const std::vector<Case> cases = {
        {"in turn",
         {{BUY, 1, 0}, {PAY, 1, 100}, {BUY, 2, 0}, {PAY, 2, 200}, {BUY, 3, 0}, {PAY, 3, 300}},
         100,
         200,
         300,
         0},
        {"the next cards bought before the round paid",
         {{BUY, 1, 0}, {BUY, 2, 0}, {PAY, 1, 100}, {PAY, 2, 200}, {BUY, 3, 0}, {PAY, 3, 300}},
         100,
         200,
         300,
         0},
        {"a purchase called off gives its round back",
         {{BUY, 1, 0}, {CANCEL, 1, 0}, {BUY, 2, 0}, {PAY, 2, 120}},
         120,
         0,
         0,
         2},
        {"a game round that took no tournament round books nothing",
         {{BUY, 1, 0}, {PAY, 9, 500}, {PAY, 1, 80}},
         80,
         0,
         0,
         2},
    };
    const std::string room = "20";
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.name);
        // Each case needs a new guest, since the free entry can be taken once a day and the clock
        // stands still. Setting id makes call() and items() follow that guest.
        auto player = server->players().login("guest:order" + std::to_string(n), "order", "2026-12-26 10:00:00");
        ASSERT_TRUE(player);
        id = player->id;
        ASSERT_FALSE(call("Tournament.getFreeRound").has("error"));
        const std::string user = std::to_string(id);
        for (const Step& step : c.steps) {
            if (step.kind == BUY) {
                ASSERT_TRUE(ledger->cardsBought(user, room, step.gameRound, 4, 0));
            } else if (step.kind == CANCEL) {
                ledger->cancelPurchase(user, room, step.gameRound);
            } else {
                Value rewards = Value::object();
                Value won = Value::object();
                won.set(TournamentRules::POINTS_KEY, step.points);
                rewards.set("coll_itms", won);
                ledger->roundRewards(user, room, step.gameRound, rewards);
            }
        }
        const Value counts = items();
        EXPECT_EQ(counts.get(TournamentRules::ITM_ID_ROUND_1_SCORE).toInt(), c.round1);
        EXPECT_EQ(counts.get(TournamentRules::ITM_ID_ROUND_2_SCORE).toInt(), c.round2);
        EXPECT_EQ(counts.get(TournamentRules::ITM_ID_ROUND_3_SCORE).toInt(), c.round3);
        EXPECT_EQ(counts.get(TournamentRules::ITM_ID_ROUND_LEFT).toInt(), c.left);
    }
}

TEST_F(TournamentServiceTest, APaidEntryNeedsTheFee) {
    backend::Player poor = stored();
    // One chip below the fee of 500, then exactly the fee further down: the fee may take the last
    // chip and leave 0.
    poor.chips = 499;
    ASSERT_TRUE(server->players().saveProgress(poor));
    EXPECT_EQ(call("Tournament.buyRounds").get("message").toString(), "not enough chips");
    EXPECT_EQ(items().get("13").toInt(), 0);
    // The same copy can be saved again because the refused entry changed nothing on the server
    // that it would overwrite.
    poor.chips = 500;
    ASSERT_TRUE(server->players().saveProgress(poor));
    EXPECT_FALSE(call("Tournament.buyRounds").has("error"));
    EXPECT_EQ(stored().chips, 0);
}

TEST_F(TournamentServiceTest, SlabsAreTheHighestThresholdAtOrBelowTheTotal) {
    // The thresholds are JSON keys, thus text, and are given out of order. They must be sorted as
    // numbers: sorted as text, 1000 and 2000 would come before 250.
    const auto params = TournamentRules::params(platform::Json::parseOr(
        R"({"rewards":{"1000":{"1":4},"250":{"1":2},"500":{"1":3},"2000":{"1":5},"100":{"1":1}},"chips":50,"rounds":3})",
        Value(nullptr)));
    ASSERT_TRUE(params);
    std::vector<std::int64_t> thresholds;
    for (const auto& slab : params->slabs)
        thresholds.push_back(slab.points);
    EXPECT_EQ(thresholds, (std::vector<std::int64_t>{100, 250, 500, 1000, 2000}));
    // A total equal to a threshold earns that slab, and one below it stays on the slab before: 999
    // gives index 2, the 500 slab, and 1000 gives index 3. Below the lowest threshold the answer
    // is -1.
    struct Case {
        std::int64_t total;
        int index;
    } cases[] = {{0, -1}, {99, -1}, {100, 0}, {101, 0}, {250, 1}, {999, 2}, {1000, 3}, {1999, 3}, {2000, 4}, {9000, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(TournamentRules::rewardIndex(params->slabs, c.total), c.index) << c.total;

    // These settings have four slabs instead of five, a threshold that is not a number, four
    // rounds instead of three, and no rewards at all. params() must return nothing rather than a
    // partly filled result.
    for (const char* bad : {R"({"rewards":{"1":{},"2":{},"3":{},"4":{}},"rounds":3})",
                            R"({"rewards":{"1":{},"2":{},"3":{},"4":{},"x":{}},"rounds":3})",
                            R"({"rewards":{"1":{},"2":{},"3":{},"4":{},"5":{}},"rounds":4})", R"({"chips":5})"})
        EXPECT_FALSE(TournamentRules::params(platform::Json::parseOr(bad, Value(nullptr)))) << bad;
    // Rounds outside 1 to 3 fall back to the item of round 1, as 0 and 4 show. The ids are C
    // strings, so they are compared by content and not by pointer.
    struct Round {
        int round;
        const char* item;
    } rounds[] = {{0, "3"}, {1, "3"}, {2, "2"}, {3, "1"}, {4, "3"}};
    for (const auto& r : rounds)
        EXPECT_STREQ(TournamentRules::getCollectionId(r.round), r.item) << r.round;
}

}  // namespace
