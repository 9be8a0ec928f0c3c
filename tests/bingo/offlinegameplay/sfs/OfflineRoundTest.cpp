/*
 * Plays whole rounds on a virtual clock and checks which messages reach the client and the server,
 * in what order, with what data and at which millisecond. OfflineTestHost records every message
 * with its time, and OfflineTestClient, where attached, plays the cards and counts its daubs and
 * boosters, so the payout can be checked against those counts. All times follow from the purchase
 * at 0 and the 40 ms tick. The seed fixes everything random, which the later tests use to compare
 * rounds and to look at the bots alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGameForTutorial.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/OfflineModes.h"
#include "support/OfflineTestClient.h"
#include "support/OfflineTestHost.h"

namespace bingo {
namespace {

using test::OfflineTestHost;
using Sent = OfflineTestHost::Sent;

// A level-3 player in the classic room, with boosters to be drawn.
std::unique_ptr<OfflineTestHost> classicHost(test::OfflineDisk& disk, std::uint64_t seed) {
    auto host = std::make_unique<OfflineTestHost>(disk, seed);
    host->room = "1";
    host->patterns = test::classicPatterns();
    host->roomData.set("chips", 2);
    host->roomData.set("bst_cldn_dly", 2000);
    host->playerInfo = {"u42", "Player", "fb42", 500, 3, 10};
    host->manager.setModesDocument(test::offlineModes());
    return host;
}

// Waits for the next message with this code, not for the first ever: messages recorded before the
// call are counted and do not end the wait. It stops on the tick that brought the message, or
// silently at the limit.
void playUntil(OfflineTestHost& host, const std::string& code, double limitMs = 600000) {
    const auto seen = host.toClient(code).size();
    for (double t = 0; t < limitMs && host.toClient(code).size() == seen; t += 40) {
        host.advance(40);
    }
}

// Times of the round's acting ticks, from its pushes and pings.
TEST(OfflineRound, ClassicRoundRunsInOrderAndOnTime) {
    test::OfflineDisk disk;
    auto host = classicHost(disk, 12345);
    // Attached before the purchase, so that it sees the round from its first message.
    test::OfflineTestClient client(*host);
    host->buyCards(2);
    playUntil(*host, core::SFSProConstants::AEVT_GAME_RWDS);

    const auto buys = host->toClient(core::SFSProConstants::AEVT_BUY_CARDS);
    ASSERT_EQ(buys.size(), 1u);
    // One id runs through the round: both id fields of this answer and the summary at the end
    // carry it.
    const int id = buys[0].data.get("st_game_id").toInt();
    EXPECT_EQ(buys[0].time, 0);
    EXPECT_EQ(buys[0].data.get("ur_game_id").toInt(), id);
    EXPECT_EQ(buys[0].data.get("cards").toInt(), 2);
    const auto purchase = host->toServer(core::SFSProConstants::AEVT_DUMMY_BCARD);
    ASSERT_EQ(purchase.size(), 1u);
    // The answer and the report to the server both leave within the purchase call, before the
    // clock moves.
    EXPECT_EQ(purchase[0].time, 0);
    EXPECT_EQ(purchase[0].data.get("room_id").toInt(), 1);
    EXPECT_EQ(purchase[0].data.get("cards").toInt(), 2);

    // Mode "1": a start wait of 15, counted 15 ... 0 one second apart, then the deal.
    const auto countDown = host->toClient(core::SFSProConstants::AEVT_GM_SCOUNT);
    // 15 down to 0 makes 16 messages. The first comes at 1000 ms with 15, the last at 16000 ms
    // with 0, and the deal follows at 17000 ms.
    ASSERT_EQ(countDown.size(), 16u);
    for (std::size_t k = 0; k < countDown.size(); ++k) {
        EXPECT_EQ(countDown[k].time, 1000.0 * (k + 1)) << k;
        EXPECT_EQ(countDown[k].data.get("count_down").toInt(), 15 - static_cast<int>(k));
        EXPECT_EQ(countDown[k].data.get("ga_state").toInt(), 2);
        EXPECT_EQ(countDown[k].data.get("tot_cards").toInt(), 2);
    }
    const auto join = host->toClient(core::SFSProConstants::AENT_JOIN_GAME);
    ASSERT_EQ(join.size(), 1u);
    EXPECT_EQ(join[0].time, 17000);
    // A new round joins with no called numbers; a resumed one sends its history in this field.
    EXPECT_EQ(join[0].data.get("numbers_called").length(), 0u);
    // Card ids start at 0, so the second of two cards is "1".
    EXPECT_TRUE(join[0].data.get("cards").has("1"));

    // One number per 4500 ms gate, which the 40 ms tick rounds up to 4520 ms.
    const auto numbers = host->toClient(core::SFSProConstants::AEVT_GM_INPROG);
    ASSERT_GE(numbers.size(), 20u);
    ASSERT_LE(numbers.size(), 50u);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        // The deal itself calls nothing: the first gate starts there, which puts the first number
        // at 17000 + 4520 = 21520 ms.
        EXPECT_EQ(numbers[k].time, 17000 + 4520.0 * (k + 1)) << k;
        EXPECT_EQ(numbers[k].data.get("ga_state").toInt(), 3);
        EXPECT_GE(numbers[k].data.get("bingos_left").toInt(), 0);
    }

    // The end: nothing for one step, then 4 ... 0, then the rewards.
    const double decided = numbers.back().time + 4520;
    const auto endCount = host->toClient(core::SFSProConstants::AEVT_GM_FCOUNT);
    ASSERT_EQ(endCount.size(), 5u);
    for (std::size_t k = 0; k < endCount.size(); ++k) {
        EXPECT_EQ(endCount[k].time, decided + 1000.0 * (k + 1));
        // k = 0 gives 3 - 0 + 1 = 4 and k = 4 gives 0, sent from 1000 to 5000 ms after the
        // decision; the rewards follow at 6000.
        EXPECT_EQ(endCount[k].data.get("count_down").toInt(), 3 - static_cast<int>(k) + 1);
    }
    const auto rewards = host->toClient(core::SFSProConstants::AEVT_GM_CREWRD);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].time, decided + 6000);
    EXPECT_EQ(rewards[0].data.get("val").toString(), "move to Calculate Rewards");
    const auto summary = host->toClient(core::SFSProConstants::AEVT_GAME_RWDS);
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].time, decided + 6000);
    EXPECT_EQ(summary[0].data.get("st_game_id").toInt(), id);
    const auto paid = host->toServer(core::SFSProConstants::AEVT_DUMMY_UPDTE);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].time, decided + 6000);
    // What the server is told to pay has to equal what the client was shown.
    EXPECT_EQ(paid[0].data.get("rwd_xp").toInt(), summary[0].data.get("xp").toInt());
    EXPECT_EQ(paid[0].data.get("rwd_chips").toInt(), summary[0].data.get("chips").toInt());
    EXPECT_EQ(paid[0].data.get("deduct_bst").toInt(), client.boostersUsed);
    // In this round the experience paid equals the number of daubs the client made.
    EXPECT_EQ(summary[0].data.get("xp").toInt(), client.daubs);

    // A ping on the 1st, 5th, 9th ... acting tick.
    std::vector<double> acting;
    // Rebuilds the ticks on which the round did something: 16 start counts, the deal, the numbers,
    // the silent decision, five end counts and the rewards. They must be listed in order of time,
    // because the pings are picked by position.
    for (std::size_t k = 1; k <= 16; ++k)
        acting.push_back(1000.0 * k);
    acting.push_back(17000);
    for (const Sent& n : numbers)
        acting.push_back(n.time);
    acting.push_back(decided);
    for (const Sent& e : endCount)
        acting.push_back(e.time);
    acting.push_back(decided + 6000);
    std::vector<double> expectedPings;
    // Indices 0, 4 and 8 are the counts at 1000, 5000 and 9000 ms, and index 16 is the deal at
    // 17000 ms, so the rhythm runs on across the phases.
    for (std::size_t k = 0; k < acting.size(); k += 4)
        expectedPings.push_back(acting[k]);
    std::vector<double> pings;
    for (const Sent& p : host->toServer(core::SFSProConstants::AEVT_DUMMY_PINGS)) {
        pings.push_back(p.time);
        EXPECT_EQ(p.data.get("msg").toString(), "Just a ping");
    }
    EXPECT_EQ(pings, expectedPings);

    // Every daub answered; every bingo announced with the next rank.
    EXPECT_EQ(static_cast<int>(host->toClient(core::SFSProConstants::AEVT_DAUB_CELL).size()), client.daubs);
    const auto winners = host->toClient(core::SFSProConstants::AEVT_GAME_WINR);
    ASSERT_FALSE(winners.empty());
    for (std::size_t k = 0; k < winners.size(); ++k) {
        // The first win has rank 0, and there is neither a gap nor a repeat after it.
        EXPECT_EQ(winners[k].data.get("game_rank").toInt(), static_cast<int>(k));
        EXPECT_GE(winners[k].data.get("bingos_left").toInt(), 0);
    }
    // Nothing is left of the round: marker down, stores emptied.
    EXPECT_EQ(host->manager.game(), nullptr);
    EXPECT_EQ(host->app.data().get("offlineSFSActiveGame").toString(), "0");
    // Looked up with count, because the index operator would create the entry whose absence is
    // checked.
    EXPECT_EQ(disk.stores.count("offlineGameMeta"), 0u);
    EXPECT_EQ(disk.stores.count("offlineGameState"), 0u);
}

// Two rounds from one seed must agree in every message to the client. The third round, with
// another seed, shows that the seed has an effect at all.
TEST(OfflineRound, SeededRoundsAreReproducible) {
    auto run = [](std::uint64_t seed) {
        // Disk, host and client are new in each call, so nothing carries over from one round to
        // the next.
        test::OfflineDisk disk;
        auto host = classicHost(disk, seed);
        test::OfflineTestClient client(*host);
        host->buyCards(4);
        playUntil(*host, core::SFSProConstants::AEVT_GAME_RWDS);
        // Round ids count up over the whole run, so they are left out.
        std::string trace;
        for (const Sent& s : host->client) {
            // The ids are removed from a deep copy, which leaves the host's own record as it was.
            platform::Value data = s.data.deepCopy();
            data.remove("ur_game_id");
            data.remove("st_game_id");
            trace += s.code + platform::Json::stringify(data);
        }
        return trace;
    };
    const std::string first = run(99);
    // Comparing to a bool keeps a mismatch from printing two complete traces.
    EXPECT_TRUE(first == run(99));
    EXPECT_FALSE(first == run(100));
}

// No client is attached, so nobody daubs and the wins recorded here belong to the bots.
TEST(OfflineRound, BotsOfTheClassicRoomWinOnTheirSchedule) {
    test::OfflineDisk disk;
    auto host = classicHost(disk, 777);
    host->buyCards(1);
    playUntil(*host, core::SFSProConstants::AEVT_GAME_RWDS);
    const auto numbers = host->toClient(core::SFSProConstants::AEVT_GM_INPROG);
    for (const Sent& w : host->toClient(core::SFSProConstants::AEVT_GAME_WINR)) {
        // No bot before the 20th number.
        EXPECT_GE(w.time, numbers.at(19).time);
    }
    EXPECT_LE(numbers.size(), 37u);
    // The last win takes the last bingo on offer, which is why the round is over by the 37th
    // number.
    EXPECT_EQ(host->toClient(core::SFSProConstants::AEVT_GAME_WINR).back().data.get("bingos_left").toInt(), 0);
}

}  // namespace
}  // namespace bingo
