#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>

#include "backend/Backend.h"
#include "platform/value/Json.h"
#include "rules/carnival/CarnivalRules.h"
#include "support/TempFolder.h"

using backend::Backend;
using backend::BackendOptions;
using platform::Value;

namespace {

// Cells of the duck card: the targets by column, and one plain cell.
struct DuckCard {
    std::vector<int> targets;  // first target of each column
    std::vector<int> plain;    // the cells that are no target
};

// The duck card's cells by the targets a list holds (1 for a target), cell by cell.
DuckCard duckCard(const Value& hidden) {
    DuckCard out;
    for (int c = 0; c < 5; ++c) {
        int first = -1;
        for (int r = 0; r < 5; ++r) {
            const int cell = c * 5 + r;
            if (hidden.at(static_cast<std::size_t>(cell)).toInt() == 1) {
                if (first < 0) first = cell;
            } else {
                out.plain.push_back(cell);
            }
        }
        out.targets.push_back(first);
    }
    return out;
}

// The shipped carnival rooms: "10" (duck hunt: 24 daubs, four ducks to shoot) and "12"
// (merry-go-round: 20 daubs); both offer 100, 250 and 500 chips a card.
class CarnivalServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackendOptions o;
        o.db = ":memory:";
        o.secret = "carnival-secret";
        o.dataDir = std::string(BINGO_SOURCE_DIR) + "/assets";
        server = std::make_unique<Backend>(o, [this] { return now; });
        ASSERT_TRUE(server->start());
        auto player = server->players().login("guest:carnival", "carnival", "2026-12-26 10:00:00");
        ASSERT_TRUE(player);
        id = player->id;
    }
    void TearDown() override { server->stop(); }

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
    static Value params(const char* room) {
        Value p = Value::object();
        p.set("room_id", room);
        return p;
    }
    Value buy(const char* room, std::int64_t cost) {
        Value p = params(room);
        p.set("no_of_cards", 1);
        p.set("card_cost", cost);
        return call("Bingo.buyCard", p);
    }
    static std::string progress(const char* seq, const char* booster = "[]") {
        return std::string(R"({"daub_seq":)") + seq + R"(,"booster":)" + booster + "}";
    }
    Value send(const char* api, const char* room, const std::string& gameData, bool isBingo = false) {
        Value p = params(room);
        p.set("gameData", gameData);
        if (std::string(api) == "Bingo.validate") p.set("isBingo", isBingo);
        return call(api, p);
    }
    backend::Player stored() { return *server->players().find(id); }
    // The targets the server dealt for the player's game of the room, read from its own record:
    // the tests know where the ducks hide, the player does not.
    DuckCard dealt(const char* room) {
        auto unit = server->database().lock();
        backend::Database::Statement row(server->database(),
                                         "SELECT secret FROM carnival_games WHERE player_id = ?1 AND room_id = ?2");
        row.bind(1, id).bind(2, std::string(room));
        if (!row.step()) return {};
        return duckCard(platform::Json::parseOr(row.text(0), Value::object()).get("targets"));
    }
    Value soloBingo() { return call("User.get", Value::array()).get("soloBingo"); }
    Value balloons() {
        const Value list = call("User.get", Value::array()).get("collections");
        for (const auto& record : list.elements())
            if (record.get("room_id").toString() == "26") return record;
        return Value(nullptr);
    }

    std::unique_ptr<Backend> server;
    std::int64_t now = 1700000000;
    std::int64_t id = 0;
    int batch = 0;
};

std::string listOf(const std::vector<int>& cells) {
    std::string out = "[";
    for (std::size_t i = 0; i < cells.size(); ++i)
        out += (i ? "," : "") + std::to_string(cells[i]);
    return out + "]";
}

TEST_F(CarnivalServiceTest, ABuyChargesAChosenPriceOnceAndDealsOneCard) {
    const auto start = stored();
    struct Case {
        const char* room;
        std::int64_t cost;
        const char* refusal;  // null: bought
    } cases[] = {
        {"10", 120, "not a price of the room"},
        {"1", 100, "not a carnival room: 1"},
        {"10", 250, nullptr},
        {"10", 100, "a game of the room is in progress"},
        {"12", 100000, "not a price of the room"},
        {"12", 500, nullptr},
    };
    std::int64_t spent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + std::to_string(c.cost));
        const Value reply = buy(c.room, c.cost);
        if (c.refusal) {
            EXPECT_EQ(reply.get("message").toString(), c.refusal);
        } else {
            spent += c.cost;
            ASSERT_EQ(reply.get("cards").length(), 1u) << platform::Json::stringify(reply);
            EXPECT_EQ(reply.get("card_cost").toInt64(), c.cost);
            const Value nums = reply.get("cards").at(0).get("card_nums");
            ASSERT_EQ(nums.length(), 25u);
            for (int i = 0; i < 25; ++i) {
                const int n = nums.at(static_cast<std::size_t>(i)).toInt();
                EXPECT_GE(n, i / 5 * 15 + 1);
                EXPECT_LE(n, i / 5 * 15 + 15);
            }
        }
        EXPECT_EQ(start.chips - stored().chips, spent);
    }

    // A player who cannot pay gets no card.
    backend::Player poor = stored();
    poor.chips = 50;
    ASSERT_TRUE(server->players().saveProgress(poor));
    EXPECT_EQ(call("Bingo.discard", params("12")).get("room_id").toString(), "12");
    EXPECT_EQ(buy("12", 100).get("message").toString(), "not enough chips");
    EXPECT_EQ(stored().chips, 50);
}

// The saves must continue the stored marks; booster cells come one a call, earned by three plain
// daubs, and each takes one booster from the player's stock.
TEST_F(CarnivalServiceTest, SavesOnlyContinueTheStoredMarks) {
    ASSERT_TRUE(buy("10", 100).has("cards"));
    const auto start = stored();
    struct Case {
        const char* api;
        std::string gameData;
        const char* refusal;
        std::int64_t boostersTaken;
    } cases[] = {
        {"Bingo.update", progress("[0,1]"), nullptr, 0},
        {"Bingo.update", progress("[1,0,2]"), "the marks were changed", 0},
        {"Bingo.update", progress("[0,1,1]"), "gameData is no progress", 0},
        {"Bingo.update", progress("[0,1,25]"), "gameData is no progress", 0},
        {"Bingo.useBooster", progress("[0,1,7]", "[7]"), "the booster is not earned", 0},
        {"Bingo.update", progress("[0,1,2,7]", "[7]"), "booster cells go with their own call", 0},
        {"Bingo.useBooster", progress("[0,1,2,7]", "[7]"), nullptr, 1},
        {"Bingo.useBooster", progress("[0,1,2,7,8,9,10,11]", "[7,11]"), nullptr, 2},
        {"Bingo.update", progress("[0,1,2,7,8,9,10]", "[7]"), "the marks were changed", 2},
        {"Bingo.useBooster", progress("[0,1,2,7,8,9,10,11,12,13,14,15,16]", "[7,11,16]"), nullptr, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameData);
        const Value reply = send(c.api, "10", c.gameData);
        if (c.refusal)
            EXPECT_EQ(reply.get("message").toString(), c.refusal);
        else
            EXPECT_FALSE(reply.has("error")) << platform::Json::stringify(reply);
        EXPECT_EQ(start.boosters - stored().boosters, c.boostersTaken);
    }
    // The saved game comes back with the player data, as a restarted game reads it.
    const Value record = soloBingo().get("user_data").get("game_10");
    EXPECT_EQ(record.get("room_id").toString(), "10");
    const auto saved = bingo::CarnivalRules::parseProgress(record.get("progress_data"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->daubSeq.size(), 13u);
    EXPECT_EQ(saved->booster, (std::vector<int>{7, 11, 16}));
    const Value cardData = platform::Json::parseOr(record.get("card_data").toString(), Value(nullptr));
    EXPECT_EQ(cardData.get("card_cost").toInt(), 100);
    EXPECT_EQ(cardData.get("cards").length(), 1u);

    // With no booster left the free cell is refused.
    backend::Player none = stored();
    none.boosters = 0;
    ASSERT_TRUE(server->players().saveProgress(none));
    EXPECT_EQ(send("Bingo.useBooster", "10", progress("[0,1,2,7,8,9,10,11,12,13,14,15,16,17,18,19,20]", "[7,11,16,20]"))
                  .get("message")
                  .toString(),
              "no booster left");
}

// A duck-hunt claim is judged by the targets the server dealt: four columns with a marked target.
TEST_F(CarnivalServiceTest, ADuckHuntClaimNeedsItsDucksAndPaysTheThresholdOfItsDaubs) {
    ASSERT_TRUE(buy("10", 100).has("cards"));
    const DuckCard card = dealt("10");
    ASSERT_GE(card.plain.size(), 10u);
    const auto start = stored();

    // Three ducks are one short: refused, and the game stays.
    std::vector<int> marks = {card.targets[0], card.targets[1], card.targets[2]};
    const Value refused = send("Bingo.validate", "10", progress(listOf(marks).c_str()), true);
    EXPECT_EQ(refused.get("message").toString(), "the marks make no bingo on this card");
    EXPECT_EQ(stored().chips, start.chips);
    EXPECT_TRUE(soloBingo().get("user_data").has("game_10"));

    // Eleven plain daubs, then the fourth duck: 15 plain daubs pay the 18-daub threshold (500).
    for (int i = 0; i < 11; ++i)
        marks.push_back(card.plain[static_cast<std::size_t>(i)]);
    marks.push_back(card.targets[3]);
    const Value won = send("Bingo.validate", "10", progress(listOf(marks).c_str()), true);
    ASSERT_FALSE(won.has("error")) << platform::Json::stringify(won);
    EXPECT_EQ(won.get("rwd_info").get("1").toInt(), 500);
    EXPECT_EQ(won.get("xp").toInt(), 15);
    EXPECT_EQ(won.get("balloons").toInt(), 1);
    EXPECT_EQ(stored().chips - start.chips, 500);
    EXPECT_EQ(stored().xp - start.xp, 15);
    EXPECT_FALSE(soloBingo().get("user_data").has("game_10"));
    EXPECT_EQ(balloons().get("itm_1").toInt(), 1);
    EXPECT_EQ(balloons().get("extra_data").toString(), "10");

    // The game is over: a second claim finds nothing to judge.
    EXPECT_EQ(send("Bingo.validate", "10", progress(listOf(marks).c_str()), true).get("message").toString(),
              "no game of the room in progress");
}

// The duck card tells no target: a bot that reads the card and claims on four of its cells is
// refused, logged once with the reason. Each save answers what the marks made so far hit, and a
// resumed card shows the targets only where it is marked.
TEST_F(CarnivalServiceTest, TheDuckTargetsStayOnTheServerUntilTheirCellsAreMarked) {
    const Value reply = buy("10", 100);
    const Value shown = reply.get("cards").at(0).get("bhid_set1");
    ASSERT_EQ(shown.length(), 25u);
    for (std::size_t i = 0; i < 25; ++i)
        EXPECT_EQ(shown.at(i).toInt(), 0) << "cell " << i;
    const DuckCard card = dealt("10");
    ASSERT_EQ(card.targets.size(), 5u);
    for (int target : card.targets)
        ASSERT_GE(target, 0) << "every column hides a target";
    const auto start = stored();

    // What a bot makes of the card: in each of four columns the first cell it shows as a target,
    // or the column's first cell.
    std::vector<int> guess;
    for (int c = 0; c < 4; ++c) {
        int cell = c * 5;
        for (int r = 4; r >= 0; --r)
            if (shown.at(static_cast<std::size_t>(c * 5 + r)).toInt() == 1) cell = c * 5 + r;
        guess.push_back(cell);
    }
    const bool lucky = std::all_of(guess.begin(), guess.end(), [&](int cell) {
        return std::find(card.plain.begin(), card.plain.end(), cell) == card.plain.end();
    });
    if (!lucky) {
        std::ostringstream log;
        auto* previous = std::clog.rdbuf(log.rdbuf());
        const Value claim = send("Bingo.validate", "10", progress(listOf(guess).c_str()), true);
        std::clog.rdbuf(previous);
        EXPECT_EQ(claim.get("message").toString(), "the marks make no bingo on this card");
        EXPECT_EQ(log.str(), "[CarnivalService] Bingo.validate of player " + std::to_string(id) +
                                 " in room 10 refused: the marks make no bingo on this card\n");
        EXPECT_EQ(stored().chips, start.chips);
    }

    // Each save answers one outcome a mark made, 1 where it hit a target.
    const std::vector<int> marks = {card.plain[0], card.targets[2], card.plain[1]};
    for (std::size_t n = 1; n <= marks.size(); ++n) {
        const std::vector<int> made(marks.begin(), marks.begin() + static_cast<std::ptrdiff_t>(n));
        const Value saved = send("Bingo.update", "10", progress(listOf(made).c_str()));
        ASSERT_EQ(saved.get("outcomes").length(), n) << platform::Json::stringify(saved);
        EXPECT_EQ(platform::Json::stringify(saved.get("outcomes")), n == 1 ? "[0]" : n == 2 ? "[0,1]" : "[0,1,0]");
    }
    const Value record = soloBingo().get("user_data").get("game_10");
    const Value resumed = platform::Json::parseOr(record.get("card_data").toString(), Value(nullptr));
    const Value hidden = resumed.get("cards").at(0).get("bhid_set1");
    ASSERT_EQ(hidden.length(), 25u);
    for (int cell = 0; cell < 25; ++cell)
        EXPECT_EQ(hidden.at(static_cast<std::size_t>(cell)).toInt(), cell == card.targets[2] ? 1 : 0) << cell;
}

TEST_F(CarnivalServiceTest, ThresholdsPayTheFirstAtOrAboveTheDaubs) {
    const Value config = platform::Json::parseOr(
        R"({"win_data":{"100":{"25":{"1":50},"10":{"1":400},"20":{"2":3},"15":{"1":200}, "x":{"1":1}}}})",
        Value(nullptr));
    const auto thresholds = bingo::CarnivalRules::thresholds(config, 100);
    ASSERT_EQ(thresholds.size(), 4u);
    struct Case {
        int daubs;
        int threshold;  // -1: none
    } cases[] = {{1, 10}, {9, 10}, {10, 10}, {11, 15}, {15, 15}, {16, 20}, {25, 25}, {26, -1}};
    for (const auto& c : cases) {
        const auto t = bingo::CarnivalRules::thresholdFor(thresholds, c.daubs);
        EXPECT_EQ(t ? t->daubs : -1, c.threshold) << c.daubs;
    }
    EXPECT_TRUE(bingo::CarnivalRules::thresholds(config, 250).empty());
}

// The merry-go-round's card does not tell the winning mark; each save answers the outcome of the
// marks made, and only a claim that reaches the winning mark is paid.
TEST_F(CarnivalServiceTest, TheMerryGoRoundTellsOutcomesOnlyForMarksMade) {
    int winning = -1;
    for (int tries = 0; tries < 40 && winning < 0; ++tries) {
        const Value card = buy("12", 100).get("cards").at(0);
        const Value hidden = card.get("bhid_set1");
        ASSERT_EQ(hidden.length(), 27u);
        for (int i = 0; i < 25; ++i)
            EXPECT_EQ(hidden.at(static_cast<std::size_t>(i)).toInt(), 0);
        EXPECT_LT(hidden.at(25).toInt(), 5);
        EXPECT_LT(hidden.at(26).toInt(), 5);
        std::vector<int> marks;
        for (int cell = 0; cell < 20 && winning < 0; ++cell) {
            marks.push_back(cell);
            const Value saved = send("Bingo.update", "12", progress(listOf(marks).c_str()));
            ASSERT_EQ(saved.get("outcomes").length(), marks.size()) << platform::Json::stringify(saved);
            if (saved.get("outcomes").at(marks.size() - 1).toInt() == 1) winning = cell;
        }
        if (winning < 0) {
            EXPECT_EQ(send("Bingo.validate", "12", progress(listOf(marks).c_str()), true).get("message").toString(),
                      "the marks make no bingo on this card");
            EXPECT_FALSE(send("Bingo.validate", "12", progress(listOf(marks).c_str()), false).has("error"));
        }
    }
    ASSERT_GE(winning, 0) << "no winning card in 40";
    std::vector<int> marks;
    for (int cell = 0; cell <= winning; ++cell)
        marks.push_back(cell);
    const auto before = stored();
    const Value won = send("Bingo.validate", "12", progress(listOf(marks).c_str()), true);
    ASSERT_FALSE(won.has("error")) << platform::Json::stringify(won);
    EXPECT_EQ(stored().chips - before.chips, won.get("rwd_info").get("1").toInt64());
    EXPECT_GT(won.get("rwd_info").get("1").toInt(), 0);
}

// The balloon collection starts again a week after the player's first visit, with no balloons and
// an empty pot, however the client counts.
TEST_F(CarnivalServiceTest, TheBalloonWeekEndsOnTheServersClock) {
    struct Step {
        std::int64_t advance;
        bool win;
        std::int64_t timeLeft;
        int balloons;
    } steps[] = {
        {0, false, 604800, 0},
        {100, true, 604700, 1},
        {604700 - 1, false, 1, 1},
        {1, false, 604800, 0},              // the week ended: nothing left
        {604800 * 3 + 5, true, 604795, 1},  // weeks follow on from the first
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.advance);
        now += step.advance;
        if (step.win) {
            ASSERT_TRUE(buy("10", 100).has("cards"));
            const DuckCard card = dealt("10");
            ASSERT_FALSE(send("Bingo.validate", "10", progress(listOf(card.targets).c_str()), true).has("error"));
        }
        EXPECT_EQ(soloBingo().get("time_left").toInt64(), step.timeLeft);
        EXPECT_EQ(call("Bingo.reset", params("10")).get("time_left").toInt64(), step.timeLeft);
        const Value record = balloons();
        EXPECT_EQ(record.isNullish() ? 0 : record.get("itm_1").toInt(), step.balloons);
    }
}

// What a restarted game resumes is what the back end stored: the card, its price and the last
// saved marks survive a restart of the server on the same database.
TEST(CarnivalRestartTest, ASavedGameOutlivesARestartOfTheServer) {
    testsupport::TempFolder folder;
    BackendOptions o;
    o.db = (folder.path() / "players.sqlite").string();
    o.secret = "carnival-restart";
    o.dataDir = std::string(BINGO_SOURCE_DIR) + "/assets";
    const auto call = [](Backend& server, std::int64_t player, const char* api, const Value& params) {
        Value meta = Value::object();
        meta.set("comm_sig", api);
        meta.set("user_id", std::to_string(player));
        meta.set("user_sig", server.signer().sign(std::to_string(player)));
        Value env = Value::object();
        env.set("meta", meta);
        env.set("requests", Value::array({Value::array({api, params})}));
        return server.gateway().process(env).get("response").at(0);
    };
    std::int64_t player = 0;
    Value card;
    {
        Backend server(o, [] { return std::int64_t{1700000000}; });
        ASSERT_TRUE(server.start());
        player = server.players().login("guest:restart", "restart", "2026-12-26 10:00:00")->id;
        Value buy = Value::object();
        buy.set("room_id", "12");
        buy.set("card_cost", 250);
        card = call(server, player, "Bingo.buyCard", buy).get("cards").at(0);
        Value save = Value::object();
        save.set("room_id", "12");
        save.set("gameData", R"({"daub_seq":[4,9,2],"booster":[]})");
        ASSERT_FALSE(call(server, player, "Bingo.update", save).has("error"));
        server.stop();
    }
    Backend again(o, [] { return std::int64_t{1700000100}; });
    ASSERT_TRUE(again.start());
    const Value record =
        call(again, player, "User.get", Value::array()).get("soloBingo").get("user_data").get("game_12");
    const Value cardData = platform::Json::parseOr(record.get("card_data").toString(), Value(nullptr));
    EXPECT_EQ(cardData.get("card_cost").toInt(), 250);
    EXPECT_EQ(platform::Json::stringify(cardData.get("cards").at(0)), platform::Json::stringify(card));
    const auto progress = bingo::CarnivalRules::parseProgress(record.get("progress_data"));
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->daubSeq, (std::vector<int>{4, 9, 2}));
    again.stop();
}

}  // namespace
