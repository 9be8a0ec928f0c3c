/*
 * Stops an offline round at various points and checks what a later run makes of the saved state. A
 * run is an OfflineTestHost built over an OfflineDisk; it ends when its block closes, and the next
 * host gets the same disk with another seed. Room entry is the step that looks for a saved round,
 * so the resuming runs call onRoomEnterComplete before anything else. The outcome is read from the
 * messages recorded for the client and the server, and in places from the game's state or the raw
 * stores.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/OfflineModes.h"
#include "support/OfflineTestClient.h"
#include "support/OfflineTestHost.h"

namespace bingo {
namespace {

using test::OfflineTestHost;
using Sent = OfflineTestHost::Sent;

// Builds one run of the program. The disk belongs to the caller and has to outlive the host. The
// runs of a test get different seeds, so a value that agrees between them came from the disk and
// not from a repeated random sequence.
std::unique_ptr<OfflineTestHost> process(test::OfflineDisk& disk, std::uint64_t seed, const std::string& room = "1") {
    auto host = std::make_unique<OfflineTestHost>(disk, seed);
    host->room = room;
    host->patterns = test::classicPatterns();
    host->roomData.set("chips", 3);
    host->roomData.set("bst_cldn_dly", 2000);
    // The fifth value is the level, which one test lowers to 1 before it buys.
    host->playerInfo = {"u7", "Player", "fb7", 900, 2, 10};
    // The modes are set before the host is handed out, so a purchase or a room entry finds them in
    // place.
    host->manager.setModesDocument(test::offlineModes());
    return host;
}

// Moves the virtual clock in 40 ms ticks and tests the condition before each one, so a condition
// that already holds moves nothing. The default limit allows 600000 / 40 = 15000 ticks. Reaching
// it is not reported, so the caller has to assert whatever it was waiting for.
void advanceUntil(OfflineTestHost& host, const std::function<bool()>& done, double limitMs = 600000) {
    for (double t = 0; t < limitMs && !done(); t += 40) {
        host.advance(40);
    }
}

// Turns a list value into a vector, so that EXPECT_EQ compares contents and order and prints both
// on a mismatch.
std::vector<int> ints(const platform::Value& list) {
    std::vector<int> out;
    for (const auto& v : list.elements())
        out.push_back(v.toInt());
    return out;
}

TEST(OfflineRoundResume, RoundStoppedWhileCallingComesBackWhole) {
    test::OfflineDisk disk;
    std::vector<int> calledBefore;
    platform::Value cardsBefore;
    std::vector<int> order;
    // Stays -1 until a card with a bingo is found; the test asserts further down that there was
    // one.
    int rankBefore = -1;
    {
        auto first = process(disk, 2024);
        // Declared after the host it works on, so it is destroyed before it. Its daubs and
        // boosters give the saved round something to lose.
        test::OfflineTestClient client(*first);
        first->buyCards(3);
        // 24 numbers are enough, with this seed, for a booster to be used and a card to win. The
        // asserts on boostersUsed and rankBefore fail if a change to the game makes that untrue.
        advanceUntil(*first, [&] { return first->toClient(core::SFSProConstants::AEVT_GM_INPROG).size() == 24; });
        // One second is shorter than the 4520 ms between two numbers, so no 25th number is called
        // and the values read below match what was saved.
        first->advance(1000);  // the delayed flushes land
        OfflineSFSBingoGame* game = first->manager.game();
        ASSERT_NE(game, nullptr);
        calledBefore = game->state().numberCallingHistory;
        // The whole order is kept, not just the called part: the entry after the last called
        // number is what the resumed round has to call next.
        order = game->numberCallingSource();
        ASSERT_GT(game->boostersUsed(), 0);
        cardsBefore = platform::Value::object();
        for (const auto& card : game->cards()) {
            // The key is the card id as text, the same form that the join message uses.
            cardsBefore.set(std::to_string(card.id()), card.getObject());
            // A rank below 0 means the card has no bingo yet. If several cards have won, the last
            // one's rank is kept, and one is enough for the checks on ranks.
            if (card.rank() >= 0) rankBefore = card.rank();
        }
        // The process ends here: nothing is cleaned up, only the disk remains.
    }

    auto second = process(disk, 7);
    test::OfflineTestClient client(*second);
    // The join message has to be there when this returns, as the clock is not moved before it is
    // read.
    second->manager.onRoomEnterComplete();
    const auto join = second->toClient(core::SFSProConstants::AENT_JOIN_GAME);
    ASSERT_EQ(join.size(), 1u);
    EXPECT_EQ(ints(join[0].data.get("numbers_called")), calledBefore);
    const platform::Value cards = join[0].data.get("cards");
    for (const char* key : {"0", "1", "2"}) {
        const platform::Value before = cardsBefore.get(key);
        const platform::Value now = cards.get(key);
        EXPECT_EQ(ints(now.get("card_nums")), ints(before.get("card_nums"))) << key;
        EXPECT_EQ(ints(now.get("mark_seques")), ints(before.get("mark_seques"))) << key;
        EXPECT_EQ(ints(now.get("mark_values")), ints(before.get("mark_values"))) << key;
        EXPECT_EQ(now.get("active").toInt(), before.get("active").toInt()) << key;
        EXPECT_EQ(now.get("rank").toInt(), before.get("rank").toInt()) << key;
        // Every booster, the dealt centre free cell included.
        std::vector<int> a, b;
        // Folds booster id and position into one number: id 3 at position 12 gives 312. Positions
        // stay below 25, so two different pairs cannot give the same number. The order of the
        // boosters is compared too.
        for (const auto& x : now.get("all_booster").elements())
            a.push_back(x.get("id").toInt() * 100 + x.get("pos").toInt());
        for (const auto& x : before.get("all_booster").elements())
            b.push_back(x.get("id").toInt() * 100 + x.get("pos").toInt());
        EXPECT_EQ(a, b) << key;
    }

    // The next number at once, then every 4500 ms gate.
    second->advance(40);
    auto numbers = second->toClient(core::SFSProConstants::AEVT_GM_INPROG);
    ASSERT_EQ(numbers.size(), 1u);
    // With 24 numbers called, this is index 24, the 25th of the saved order. An order drawn afresh
    // from the second seed would almost surely differ here.
    EXPECT_EQ(numbers[0].data.get("new_number").toInt(), order[calledBefore.size()]);
    // The gate is checked on 40 ms ticks: 112 ticks are 4480 ms, still short of 4500, and the
    // 113th falls at 4520.
    second->advance(4520);
    numbers = second->toClient(core::SFSProConstants::AEVT_GM_INPROG);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[1].time - numbers[0].time, 4520);

    // Ranks go on from where the round stopped.
    OfflineSFSBingoGame* game = second->manager.game();
    ASSERT_NE(game, nullptr);
    // A counter that began again at 0 would hand out ranks that the earlier wins already hold.
    EXPECT_GT(game->state().rankCounter(), rankBefore);

    advanceUntil(*second, [&] { return !second->toClient(core::SFSProConstants::AEVT_GAME_RWDS).empty(); });
    const auto summary = second->toClient(core::SFSProConstants::AEVT_GAME_RWDS);
    ASSERT_EQ(summary.size(), 1u);
    // Wins from before the stop are paid with the round.
    ASSERT_GE(rankBefore, 0);
    // The added commas make the search match whole ranks. In ",1,12," a search for ",2," finds
    // nothing, although 12 contains a 2.
    const std::string ranks = "," + summary[0].data.get("ranks").toString() + ",";
    EXPECT_NE(ranks.find("," + std::to_string(rankBefore) + ","), std::string::npos) << ranks;
    // The purchase belongs to the first run; a report from this one would announce the same cards
    // to the server again.
    EXPECT_EQ(second->toServer(core::SFSProConstants::AEVT_DUMMY_BCARD).size(), 0u);
}

// A daub is accepted only for a called number, so this shows that the restored history is used for
// judging daubs and not just sent to the client.
TEST(OfflineRoundResume, DaubOfANumberCalledBeforeTheStopIsAccepted) {
    test::OfflineDisk disk;
    int cid = -1, pos = -1;
    {
        auto first = process(disk, 5);
        first->buyCards(1);
        // No OfflineTestClient is attached, so nobody daubs and the cell picked below is still
        // unmarked when the round stops.
        advanceUntil(*first, [&] { return first->toClient(core::SFSProConstants::AEVT_GM_INPROG).size() == 6; });
        first->advance(1000);
        OfflineSFSBingoGame* game = first->manager.game();
        const auto& card = game->cards()[0];
        // Takes the lowest position whose number has been called; pos turning non-negative ends
        // the loop.
        for (int p = 0; p < 25 && pos < 0; ++p) {
            const auto& called = game->state().numberCallingHistory;
            if (std::find(called.begin(), called.end(), card.getValueAt(p)) != called.end()) {
                cid = 0;
                pos = p;
            }
        }
    }
    // Six calls could miss the card altogether. The test then stops here instead of sending
    // position -1.
    ASSERT_GE(pos, 0);
    auto second = process(disk, 6);
    second->manager.onRoomEnterComplete();
    platform::Value p = platform::Value::object();
    p.set("cid", cid);
    p.set("pos", pos);
    p.set("seq", 0);
    p.set("markWild", false);
    // The clock of the second run has not moved, so no new number can have been called; the cell's
    // number is known from the saved history alone.
    second->clientSends(core::SFSProConstants::AEVT_DAUB_CELL, p);
    EXPECT_EQ(second->toClient(core::SFSProConstants::AEVT_DAUB_CELL).size(), 1u);
}

// Before the deal there are no cards to bring back, just a purchase. Room entry repeats it with
// the saved card count, which answers the client again but must not report the purchase to the
// server a second time.
TEST(OfflineRoundResume, RoundStoppedBeforeDealingIsBoughtAgainWithoutASecondReport) {
    test::OfflineDisk disk;
    {
        auto first = process(disk, 11);
        first->buyCards(2);
        // The deal comes at 17000 ms, so 3000 ms lies within the start count.
        first->advance(3000);
        EXPECT_EQ(first->toServer(core::SFSProConstants::AEVT_DUMMY_BCARD).size(), 1u);
    }
    auto second = process(disk, 12);
    second->manager.onRoomEnterComplete();
    const auto buys = second->toClient(core::SFSProConstants::AEVT_BUY_CARDS);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].data.get("cards").toInt(), 2);
    EXPECT_EQ(second->toServer(core::SFSProConstants::AEVT_DUMMY_BCARD).size(), 0u);
    // The count starts over: the first run had sent 15, 14 and 13 at 1000, 2000 and 3000 ms, and
    // this one begins at 15 again.
    second->advance(1000);
    const auto countDown = second->toClient(core::SFSProConstants::AEVT_GM_SCOUNT);
    ASSERT_EQ(countDown.size(), 1u);
    EXPECT_EQ(countDown[0].data.get("count_down").toInt(), 15);
}

// A purchase has to replace the saved round as a whole. The third run shows it: called numbers or
// cards left from the first round would bring a join message, whereas a clean replacement brings
// back just the purchase of one card.
TEST(OfflineRoundResume, PurchaseOverAStaleSavedRoundKeepsNothingOfIt) {
    test::OfflineDisk disk;
    {
        auto first = process(disk, 22);
        first->buyCards(2);
        advanceUntil(*first, [&] { return first->toClient(core::SFSProConstants::AEVT_GM_INPROG).size() == 3; });
        first->advance(1000);
    }
    {
        // The next run buys at once, without the room entry that would resume.
        auto second = process(disk, 23);
        second->buyCards(1);
        // Long enough for the delayed saves, yet well before the deal, so the disk now holds a
        // purchase without dealt cards.
        second->advance(2000);
    }
    auto third = process(disk, 24);
    third->manager.onRoomEnterComplete();
    EXPECT_TRUE(third->toClient(core::SFSProConstants::AENT_JOIN_GAME).empty());
    const auto buys = third->toClient(core::SFSProConstants::AEVT_BUY_CARDS);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].data.get("cards").toInt(), 1);
}

TEST(OfflineRoundResume, RoundStoppedInTheEndCountDownCountsAgainAndPays) {
    test::OfflineDisk disk;
    {
        auto first = process(disk, 13);
        test::OfflineTestClient client(*first);
        first->buyCards(1);
        // The end count goes 4, 3, 2, 1, 0, so two messages stop the round after the 3.
        advanceUntil(*first, [&] { return first->toClient(core::SFSProConstants::AEVT_GM_FCOUNT).size() == 2; });
        // Kept under 1000 ms, because the next count follows one second after the last and would
        // move the round on.
        first->advance(900);
    }
    auto second = process(disk, 14);
    second->manager.onRoomEnterComplete();
    ASSERT_EQ(second->toClient(core::SFSProConstants::AENT_JOIN_GAME).size(), 1u);
    second->advance(40);
    auto endCount = second->toClient(core::SFSProConstants::AEVT_GM_FCOUNT);
    // The first tick after the resume begins the count at 4 again instead of going on with the 2.
    ASSERT_EQ(endCount.size(), 1u);
    EXPECT_EQ(endCount[0].data.get("count_down").toInt(), 4);
    advanceUntil(*second, [&] { return !second->toClient(core::SFSProConstants::AEVT_GAME_RWDS).empty(); });
    // One full count, 4 down to 0, then a single payment. No number is called, since the round was
    // already decided when it stopped.
    EXPECT_EQ(second->toClient(core::SFSProConstants::AEVT_GM_FCOUNT).size(), 5u);
    EXPECT_EQ(second->toServer(core::SFSProConstants::AEVT_DUMMY_UPDTE).size(), 1u);
    EXPECT_EQ(second->toClient(core::SFSProConstants::AEVT_GM_INPROG).size(), 0u);
}

// The saved round was played in room "1". Entering room "16" starts an idle round there, and
// coming back afterwards finds nothing to resume.
TEST(OfflineRoundResume, AnotherRoomFirstLosesTheSavedRound) {
    test::OfflineDisk disk;
    {
        auto first = process(disk, 15);
        first->buyCards(1);
        advanceUntil(*first, [&] { return first->toClient(core::SFSProConstants::AEVT_GM_INPROG).size() == 3; });
        first->advance(1000);
    }
    {
        auto other = process(disk, 16, "16");
        other->manager.onRoomEnterComplete();
        // An idle round: nothing is sent, the marker stays.
        EXPECT_TRUE(other->client.empty());
        ASSERT_NE(other->manager.game(), nullptr);
        EXPECT_EQ(other->manager.game()->currState(), OfflineSFSBingoGame::STATE_IDLE);
        // The marker alone does not bring a round back: it still reads "1" here, yet the return to
        // the first room below sends no join message.
        EXPECT_EQ(other->app.data().get("offlineSFSActiveGame").toString(), "1");
        other->advance(1000);
    }
    auto back = process(disk, 17);
    back->manager.onRoomEnterComplete();
    EXPECT_TRUE(back->toClient(core::SFSProConstants::AENT_JOIN_GAME).empty());
}

// Leaving through the lobby gives the round up, unlike a process that just ends. The two calls
// follow the order of the real exit, and the game is gone after the second.
TEST(OfflineRoundResume, LobbyButtonClearsTheSavedRound) {
    test::OfflineDisk disk;
    {
        auto first = process(disk, 18);
        first->buyCards(1);
        advanceUntil(*first, [&] { return first->toClient(core::SFSProConstants::AEVT_GM_INPROG).size() == 3; });
        first->manager.onUserBackToLobby();
        first->manager.onEnterLobby();
        EXPECT_EQ(first->manager.game(), nullptr);
        // Gives writes that are still waiting their time before the run ends.
        first->advance(1000);
    }
    auto back = process(disk, 19);
    back->manager.onRoomEnterComplete();
    EXPECT_TRUE(back->toClient(core::SFSProConstants::AENT_JOIN_GAME).empty());
}

// The saved state has no userBingosCount until the player has a bingo, so a resume has to take the
// missing key as 0.
TEST(OfflineRoundResume, MissingUserBingoCountReadsAsNone) {
    test::OfflineDisk disk;
    {
        auto first = process(disk, 20);
        first->playerInfo.level = 1;  // bots by time; no user bingo before the stop
        first->buyCards(2);
        advanceUntil(*first, [&] { return first->toClient(core::SFSProConstants::AEVT_GM_INPROG).size() == 2; });
        first->advance(1000);
    }
    // The test proves nothing unless the key is really missing, so the text in the store is parsed
    // and checked first.
    ASSERT_EQ(platform::Json::parseOr(disk.stores["offlineGameState"], platform::Value()).has("userBingosCount"),
              false);
    auto second = process(disk, 21);
    second->playerInfo.level = 1;
    second->manager.onRoomEnterComplete();
    ASSERT_NE(second->manager.game(), nullptr);
    EXPECT_EQ(second->manager.game()->state().userBingosCount, 0);
}

// Spoils one saved value per case and enters the room. A round that resumes and a round that is
// dropped are both accepted; what counts is that the run gets through without a crash and without
// a second join or summary.
TEST(OfflineRoundResume, DamagedSavedRoundStartsAfresh) {
    struct Case {
        const char* what;
        const char* key;
        const char* value;
        // Picks the store to spoil: true for offlineGameMeta, false for offlineGameState.
        bool meta;
    };
    // Text that does not parse and text that parses to the wrong kind are both tried, as they fail
    // at different steps: "[1,2,3]" is good JSON, but cards have to be an object keyed by card id.
    const Case cases[] = {
        {"cards not JSON", "cards", "{not json", true},
        {"cards of the wrong kind", "cards", "[1,2,3]", true},
        {"a card missing", "cards", R"({"1":{}})", true},
        {"card count out of range", "totalCards", "9", true},
        {"order not a list", "numbers", "{}", true},
        {"marks not a list", "markedSeq", "7", false},
        {"boosters garbled", "boostersOnCard", "[0,1],[x", false},
        {"history garbled", "history", "[[[", false},
        {"calling position beyond the order", "numberCallingIndex", "500", false},
    };
    for (const Case& c : cases) {
        test::OfflineDisk disk;
        {
            auto first = process(disk, 30);
            first->buyCards(2);
            advanceUntil(*first, [&] { return first->toClient(core::SFSProConstants::AEVT_GM_INPROG).size() == 4; });
            first->advance(1000);
        }
        const std::string store = c.meta ? "offlineGameMeta" : "offlineGameState";
        // The store is changed while no host is alive, since a running one could write its own
        // state over the damage.
        platform::Value data = platform::Json::parseOr(disk.stores[store], platform::Value::object());
        data.set(c.key, c.value);
        disk.stores[store] = platform::Json::stringify(data);

        auto second = process(disk, 31);
        test::OfflineTestClient client(*second);
        second->manager.onRoomEnterComplete();
        // Ends at once if there is no game; a resumed round plays on until its game is gone.
        advanceUntil(
            *second, [&] { return second->manager.game() == nullptr; }, 400000);
        // Either the round came back and played to its end, or nothing was resumed; no crash.
        EXPECT_LE(second->toClient(core::SFSProConstants::AENT_JOIN_GAME).size(), 1u) << c.what;
        EXPECT_LE(second->toClient(core::SFSProConstants::AEVT_GAME_RWDS).size(), 1u) << c.what;
    }
}

}  // namespace
}  // namespace bingo
