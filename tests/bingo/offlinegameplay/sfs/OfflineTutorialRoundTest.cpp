/*
 * Plays a new player's rounds in simulated time and checks the messages, tutorial steps and stored
 * data they leave on the test host. newPlayer prepares the host, buyOne starts the round, and the
 * tests step the clock by 40 ms while reading back what was sent to the client. They cover the
 * scripted round, the holds that wait for a tutorial action, the room with its own number order,
 * and what entering a room does to an unfinished game's marker.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGameForTutorial.h"
#include "rules/offlinegameplay/sfs/OfflineSFSCardGenerator.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/OfflineModes.h"
#include "support/OfflineTestClient.h"
#include "support/OfflineTestHost.h"

namespace bingo {
namespace {

using test::OfflineTestHost;

// The host is built on the caller's disk, so the disk must outlive it; the tests declare it first
// for that reason.
std::unique_ptr<OfflineTestHost> newPlayer(test::OfflineDisk& disk, const std::string& room) {
    auto host = std::make_unique<OfflineTestHost>(disk, 31);
    host->room = room;
    host->patterns = test::classicPatterns();
    host->roomData.set("chips", 1);
    host->playerInfo = {"u9", "New", "fb9", 1, 1, 3};
    host->manager.setModesDocument(test::offlineModes());
    return host;
}

// The purchase message is what creates the game: the manager holds it as soon as this returns.
void buyOne(OfflineTestHost& host) {
    platform::Value p = platform::Value::object();
    p.set("cards", 1);
    host.clientSends(core::SFSProConstants::AEVT_BUY_CARDS, p);
}

TEST(OfflineTutorialRound, FirstRoundFollowsTheScriptAndIsNeverStored) {
    test::OfflineDisk disk;
    auto host = newPlayer(disk, "1");
    // Attached before the purchase so that it is present from the first message on. Its daub count
    // is the basis for the experience check below.
    test::OfflineTestClient client(*host);
    buyOne(*host);
    ASSERT_NE(dynamic_cast<OfflineSFSBingoGameForTutorial*>(host->manager.game()), nullptr);
    // Runs until the rewards arrive, with a limit of ten simulated minutes so that a round that
    // never ends fails the test instead of hanging it.
    for (double t = 0; t < 600000 && host->toClient(core::SFSProConstants::AEVT_GAME_RWDS).empty(); t += 40) {
        host->advance(40);
    }

    // Mode "0": a five-second start, 15 players sharing 5 bingos.
    const auto countDown = host->toClient(core::SFSProConstants::AEVT_GM_SCOUNT);
    // A countdown of five seconds sends six messages, one more than its seconds.
    ASSERT_EQ(countDown.size(), 6u);
    EXPECT_EQ(countDown[0].data.get("tot_players").toInt(), 15);
    EXPECT_EQ(countDown[0].data.get("bingos_left").toInt(), 5);

    const platform::Value card = host->toClient(core::SFSProConstants::AENT_JOIN_GAME).at(0).data.get("cards").get("0");
    std::vector<int> nums;
    for (const auto& v : card.get("card_nums").elements())
        nums.push_back(v.toInt());
    EXPECT_EQ(nums, OfflineSFSCardGenerator::newPlayerNumbers());

    const auto numbers = host->toClient(core::SFSProConstants::AEVT_GM_INPROG);
    ASSERT_FALSE(numbers.empty());
    // Only the calls actually made are compared, since a win can end the round before the script
    // runs out.
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        EXPECT_EQ(numbers[k].data.get("new_number").toInt(), OfflineSFSBingoGameForTutorial::TUTORIAL_NUMBERS()[k]);
    }
    // The hints run once for each number called.
    EXPECT_EQ(host->hintRuns, static_cast<int>(numbers.size()));

    // The first column is complete by the eleventh call: the player wins on it.
    const auto claims = host->toClient(core::SFSProConstants::AEVT_CHCk_BNGO);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].data.get("bingo").toInt(), 1);
    // Index 10 is the eleventh call, so the claim may come earlier but not after it.
    EXPECT_LE(claims[0].time, numbers.at(10).time);

    // Three experience a daub; the daubs, the chest and the bingo are tutorial steps.
    EXPECT_EQ(host->toClient(core::SFSProConstants::AEVT_GAME_RWDS).at(0).data.get("xp").toInt(), 3 * client.daubs);
    const std::vector<std::string> firstSteps(host->tutorialSteps.begin(), host->tutorialSteps.begin() + 3);
    EXPECT_EQ(firstSteps, (std::vector<std::string>{"Tut.4. 1st Daub", "Tut.4. 2nd Daub", "Tut.4. 3rd Daub"}));
    EXPECT_EQ(host->tutorialSteps.back(), "Tut.5. Bingo");
    EXPECT_EQ(host->flyingTexts, std::vector<std::string>{"You Found a Chest"});

    // Bots by time: none in the first quarter of the calls; once the player's card has won,
    // the rest go to bots more than 500 ms apart, and the round ends.
    double previous = -1;
    int bots = 0;
    for (const auto& w : host->toClient(core::SFSProConstants::AEVT_GAME_WINR)) {
        if (w.data.get("usr_id").toString() != "u9") {
            EXPECT_GE(w.time, claims[0].time);
            // previous starts at -1 to mean that no bot has won yet, so the first win has no
            // spacing to check. After it, wins at 10000 and 10400 would fail, being only 400
            // apart.
            if (previous >= 0) {
                EXPECT_GT(w.time - previous, 500);
            }
            previous = w.time;
            ++bots;
        }
    }
    // Five bingos are shared out and the player takes one, which leaves four.
    EXPECT_EQ(bots, 4);
    // Neither store may exist on the disk, so nothing of this round is there to be resumed.
    EXPECT_EQ(disk.stores.count("offlineGameMeta"), 0u);
    EXPECT_EQ(disk.stores.count("offlineGameState"), 0u);
}

// The round waits after the calls the tutorial walks through: the next number comes only with
// the tutorial's user action, or after the hold's limit when no tutorial answers.
TEST(OfflineTutorialRound, EarlyCallsHoldUntilTheTutorialsUserAction) {
    struct Case {
        bool special;
        std::size_t heldCalls;
    };
    // The round holds after each of the first five calls, or after the first three when the
    // special-room tutorial is on.
    for (const Case c : {Case{false, 5}, Case{true, 3}}) {
        SCOPED_TRACE(c.special ? "special-room tutorial" : "ordinary room");
        test::OfflineDisk disk;
        auto host = newPlayer(disk, "1");
        // Set before the purchase, so the round is created with the flag already in place.
        host->specialRoomTutorial = c.special;
        buyOne(*host);
        // Asks the host again on each use, so the count follows the clock.
        auto calls = [&] { return host->toClient(core::SFSProConstants::AEVT_GM_INPROG).size(); };
        for (int i = 0; i < 1000 && calls() == 0; ++i)
            host->advance(40);
        auto* round = dynamic_cast<OfflineSFSBingoGameForTutorial*>(host->manager.game());
        ASSERT_NE(round, nullptr);
        for (std::size_t call = 1; call <= c.heldCalls; ++call) {
            ASSERT_EQ(calls(), call);
            EXPECT_TRUE(round->waitingForUserAction()) << "call " << call;
            // Stops 200 ms short of the limit, so the hold can still be ended only by the user
            // action and not by running out.
            host->advance(OfflineSFSBingoGameForTutorial::HOLD_LIMIT_MS - 200);
            EXPECT_EQ(calls(), call) << "nothing is called while the tutorial shows call " << call;
            host->manager.onTutorialUserAction();
            // A single step is enough because the number's normal time passed during the hold. The
            // new call starts a hold of its own, so the next pass again gets nearly the full
            // limit.
            host->advance(40);
            EXPECT_EQ(calls(), call + 1) << "the overdue number follows the user action at once";
        }
        // Past the tutorial's calls the round keeps its pace.
        EXPECT_FALSE(round->waitingForUserAction());
        // The last release already brought call heldCalls + 1. One normal delay plus a step adds
        // one more, making 7 calls in the ordinary room and 5 with the special tutorial.
        host->advance(OfflineSFSBingoGame::NUMBER_CALLING_DELAY + 40);
        EXPECT_EQ(calls(), c.heldCalls + 2);
        EXPECT_FALSE(round->waitingForUserAction());
    }
}

TEST(OfflineTutorialRound, AHoldNobodyReleasesEndsAfterItsLimit) {
    test::OfflineDisk disk;
    auto host = newPlayer(disk, "1");
    buyOne(*host);
    for (int i = 0; i < 1000 && host->toClient(core::SFSProConstants::AEVT_GM_INPROG).empty(); ++i)
        host->advance(40);
    const double first = host->toClient(core::SFSProConstants::AEVT_GM_INPROG).at(0).time;
    for (int i = 0; i < 1000 && host->toClient(core::SFSProConstants::AEVT_GM_INPROG).size() < 2; ++i)
        host->advance(40);
    const auto numbers = host->toClient(core::SFSProConstants::AEVT_GM_INPROG);
    ASSERT_EQ(numbers.size(), 2u);
    // Without a user action the second number waits for the whole limit and then comes within 80
    // ms, two clock steps.
    EXPECT_GE(numbers[1].time - first, OfflineSFSBingoGameForTutorial::HOLD_LIMIT_MS);
    EXPECT_LE(numbers[1].time - first, OfflineSFSBingoGameForTutorial::HOLD_LIMIT_MS + 80);
}

TEST(OfflineTutorialRound, ValentineRoomCallsTheRendezvousOrder) {
    test::OfflineDisk disk;
    auto host = newPlayer(disk, "11");
    buyOne(*host);
    for (double t = 0; t < 600000 && host->toClient(core::SFSProConstants::AEVT_GAME_RWDS).empty(); t += 40) {
        host->advance(40);
    }
    // This room counts down from ten, hence eleven messages, where the scripted round above sends
    // six.
    EXPECT_EQ(host->toClient(core::SFSProConstants::AEVT_GM_SCOUNT).size(), 11u);
    const auto numbers = host->toClient(core::SFSProConstants::AEVT_GM_INPROG);
    // The rendezvous order holds 29 numbers, so the round cannot call more than that.
    EXPECT_LE(numbers.size(), 29u);
    // The rendezvous card is dealt in place of the tutorial card.
    const platform::Value card = host->toClient(core::SFSProConstants::AENT_JOIN_GAME).at(0).data.get("cards").get("0");
    EXPECT_EQ(card.get("card_nums").length(), 20u);
    EXPECT_NE(card.get("card_nums").at(0).toInt(), 10);
}

TEST(OfflineTutorialRound, NewPlayerNeverResumes) {
    test::OfflineDisk disk;
    auto host = newPlayer(disk, "1");
    // The marker claims that a game is waiting. Entering the room as a new player must clear it to
    // "0", start no game and send the client nothing.
    host->app.data().set("offlineSFSActiveGame", "1");
    host->manager.onRoomEnterComplete();
    EXPECT_EQ(host->manager.game(), nullptr);
    EXPECT_EQ(host->app.data().get("offlineSFSActiveGame").toString(), "0");
    EXPECT_TRUE(host->client.empty());
}

TEST(OfflineTutorialRound, OfflineModeOffLeavesRoomEntryAlone) {
    test::OfflineDisk disk;
    auto host = newPlayer(disk, "1");
    host->playerInfo.xp = 50;
    // With offline mode off, the same room entry must not touch the marker: it stays at "1" and no
    // game is created.
    host->offline = false;
    host->app.data().set("offlineSFSActiveGame", "1");
    host->manager.onRoomEnterComplete();
    EXPECT_EQ(host->manager.game(), nullptr);
    EXPECT_EQ(host->app.data().get("offlineSFSActiveGame").toString(), "1");
}

}  // namespace
}  // namespace bingo
