#include "LoopbackServer.h"

#include "backend/PlayerStore.h"
#include "backend/gameserver/BingoRoomExtension.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "backend/gameserver/GameBingoRules.h"
#include "backend/gameserver/LocalRoundBounds.h"
#include "bingo/root/BingoMirlo.h"
#include "platform/value/Json.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string shippedSettingsXml() {
    std::ifstream file(std::filesystem::path(BINGO_SOURCE_DIR) / "assets/settings/game_setup.xml", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The offline modes the devices of this build play by.
const platform::Value& shippedModes() {
    static const platform::Value modes =
        backend::LocalRoundBounds::readModes(std::string(BINGO_SOURCE_DIR) + "/assets", shippedSettingsXml());
    return modes;
}

// One message of a local round's device, as the room extension gets it.
struct Step {
    enum Kind { Buy, Report } kind;
    int cards = 0;
    int xp = 0, chips = 0, coins = 0;
    int room = 1;
    // Sent while the bookings before it are still being made.
    bool hurried = false;
    // How long after the step before it the device sends a report.
    std::int64_t afterMs = 10 * 60 * 1000;
};

Step buy(int cards, bool hurried = false) {
    return {Step::Buy, cards, 0, 0, 0, 1, hurried};
}

Step report(int xp, int chips, int coins, int room = 1) {
    return {Step::Report, 0, xp, chips, coins, room, false};
}

Step reportAfter(std::int64_t ms, int xp, int chips, int coins) {
    Step step = report(xp, chips, coins);
    step.afterMs = ms;
    return step;
}

// The room extension of the test's room "1" (cards at 10 chips) with a player's records behind it;
// the ledger's answers are handled on this thread when the test waits for them.
struct LocalRoom {
    explicit LocalRoom(std::int64_t chips, int level = 1) {
        EXPECT_TRUE(players.createTables() && ledger->createTables());
        playerId = players.login("device-1", "", "2026-12-29 08:00:00")->id;
        userId = std::to_string(playerId);
        const std::string purse = "UPDATE players SET chips = " + std::to_string(chips) +
                                  ", level = " + std::to_string(level) + " WHERE id = " + std::to_string(playerId);
        EXPECT_TRUE(db.execute(purse.c_str()));
        extension = std::make_unique<backend::BingoRoomExtension>(
            io, backend::GameRoomSettings::fromSettingsXml(testsupport::kSettingsXml).front(),
            testsupport::fastTimings(), rules, &queue, bounds, 3,
            [](const std::vector<int>&, const platform::Value&) {}, [this] { return nowMs; });
        extension->userJoined(1, userId, "Guest " + userId);
    }

    // Every booking asked for so far is made and its answer handled.
    void settle() {
        bool done = false;
        queue.cardsBought("nobody", "1", 0, 1, 0, [&](bool) { done = true; });
        while (!done)
            ASSERT_EQ(io.run_one_for(std::chrono::seconds(10)), 1u) << "the ledger does not answer";
    }

    void send(const Step& step) {
        if (!step.hurried) settle();
        auto params = platform::Value::object();
        params.set("room_id", platform::Value(step.room));
        if (step.kind == Step::Buy) {
            params.set("cards", platform::Value(step.cards));
            extension->handle(1, core::SFSProConstants::AEVT_DUMMY_BCARD, params);
            return;
        }
        nowMs += step.afterMs;
        params.set("rwd_xp", platform::Value(step.xp));
        params.set("rwd_chips", platform::Value(step.chips));
        params.set("rwd_coins", platform::Value(step.coins));
        params.set("rwd_chest", platform::Value(0));
        params.set("deduct_bst", platform::Value(0));
        params.set("coll_data", platform::Value(0));
        extension->handle(1, core::SFSProConstants::AEVT_DUMMY_UPDTE, params);
    }

    testsupport::TempFolder folder;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    backend::Database db{(folder.path() / "players.sqlite").string()};
    backend::PlayerStore players{db};
    std::shared_ptr<backend::DatabaseLedger> ledger = std::make_shared<backend::DatabaseLedger>(db);
    backend::LedgerQueue queue{ledger, io};
    backend::GameBingoRules rules{3};
    const backend::LocalRoundBounds bounds{shippedModes()};
    std::unique_ptr<backend::BingoRoomExtension> extension;
    std::int64_t playerId = 0;
    std::string userId;
    // The room's clock, moved on by the reports.
    std::int64_t nowMs = 0;
};

// Room "1" by the shipped modes: a card pays at most 3 xp on each of its 25 cells, 30 coins on its
// dealt coin cell and on each of 5 coin boosters, 1 chip on each of 5 chip boosters, and its
// bingo 5, 3, 2 or 1 times the card price for the round's first, second, third or later place.
// So two cards win at most 150 xp, 10 * (5 + 3) + 2 * 5 = 90 chips and 2 * 6 * 30 = 360 coins.
TEST(LocalRoundReport, ThePurseFollowsTheDeviceAndOnlyWhatTheRulesCanPayIsCredited) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::int64_t chips, xp, coins;  // changes to the player's record
        int open;                       // local rounds left unsettled
        std::int64_t startChips = backend::PlayerStore::kStartChips;
        int level = 1;
    };
    const std::vector<Case> cases{
        {"a sound report is credited", {buy(2), report(30, 50, 1)}, -20 + 50, 30, 1, 0},
        {"the most two cards can win is credited", {buy(2), report(150, 90, 360)}, -20 + 90, 150, 360, 0},
        {"one xp too many refuses the report and forfeits the round",
         {buy(2), report(151, 0, 0), report(30, 50, 1)},
         -20,
         0,
         0,
         0},
        {"one chip too many", {buy(2), report(0, 91, 0)}, -20, 0, 0, 0},
        {"one coin too many for one card", {buy(1), report(0, 0, 181)}, -10, 0, 0, 0},
        {"a negative amount is refused and the round waits for its report",
         {buy(2), report(-5, 50, 1), report(30, 50, 1)},
         -20 + 50,
         30,
         1,
         0},
        {"a report without a purchase is refused", {report(30, 50, 1)}, 0, 0, 0, 0},
        {"a second report of one round is refused", {buy(2), report(30, 50, 1), report(30, 50, 1)}, -20 + 50, 30, 1, 0},
        {"another room's report changes nothing",
         {buy(2), report(30, 50, 1, 11), report(30, 50, 1)},
         -20 + 50,
         30,
         1,
         0},
        // 110 chips are beyond one or two cards and within three: the bound is the new purchase's.
        {"a round left without a report is forfeited and the next purchase charged",
         {buy(1), buy(3), report(0, 110, 0)},
         -10 - 30 + 110,
         0,
         0,
         0},
        {"a purchase made while the last is still being booked",
         {buy(1), buy(2, true), report(30, 50, 1)},
         -10 - 20 + 50,
         30,
         1,
         0},
        {"a purchase still unreported stays open", {buy(2)}, -20, 0, 0, 1},
        {"a purchase the purse cannot pay opens no round", {buy(2), report(30, 50, 1)}, 0, 0, 0, 0, 15},
        // Numbers are called every 4.5 s: a card's 3 xp a daub, and as much from boosters, make
        // 150 xp of two cards take 13 calls; a bingo takes at least 3 calls of a 5-cell pattern.
        {"the most two cards win, as soon as the calls allow",
         {buy(2), reportAfter(13 * 4500, 150, 90, 360)},
         -20 + 90,
         150,
         360,
         0},
        {"the most two cards win, one call too soon, is refused and forfeits the round",
         {buy(2), reportAfter(12 * 4500, 150, 90, 360), report(30, 50, 1)},
         -20,
         0,
         0,
         0},
        {"a bingo reported before three calls", {buy(2), reportAfter(2 * 4500, 0, 50, 0)}, -20, 0, 0, 0},
        // Each coin cell is a daub, and each daub pays at least 1 xp; two cards daub at most four
        // cells a call, so the 12 coin cells of 360 coins take 3 calls.
        {"coins without the experience of their daubs", {buy(2), report(11, 0, 360)}, -20, 0, 0, 0},
        {"coins with the experience of their daubs", {buy(2), report(12, 0, 360)}, -20, 12, 360, 0},
        {"coins before the calls that daub their cells", {buy(2), reportAfter(2 * 4500, 12, 0, 360)}, -20, 0, 0, 0},
        {"coins as soon as the calls allow", {buy(2), reportAfter(3 * 4500, 12, 0, 360)}, -20, 12, 360, 0},
        {"a report at once", {buy(1), reportAfter(0, 0, 0, 30)}, -10, 0, 0, 0},
        {"a round without winnings may end at once", {buy(1), reportAfter(0, 0, 0, 0)}, -10, 0, 0, 0},
        {"the device's last offline level is credited",
         {buy(2), report(30, 50, 1)},
         -20 + 50,
         30,
         1,
         0,
         backend::PlayerStore::kStartChips,
         bingo::BingoMirlo::OFFLINE_MODE_LEVEL},
        {"a level the device plays online is charged and not credited",
         {buy(2), report(30, 50, 1)},
         -20,
         0,
         0,
         0,
         backend::PlayerStore::kStartChips,
         bingo::BingoMirlo::OFFLINE_MODE_LEVEL + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LocalRoom room(c.startChips, c.level);
        const auto before = room.players.find(room.playerId);
        for (const auto& step : c.steps)
            room.send(step);
        room.settle();
        const auto after = room.players.find(room.playerId);
        EXPECT_EQ(after->chips - before->chips, c.chips);
        EXPECT_EQ(after->xp - before->xp, c.xp);
        EXPECT_EQ(after->coins - before->coins, c.coins);
        EXPECT_EQ(room.ledger->refundUnfinishedRounds(), c.open);
    }
}

}  // namespace
