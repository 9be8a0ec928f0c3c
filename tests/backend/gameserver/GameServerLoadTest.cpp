/*
 * Puts 200 loopback clients through one round together and compares what each received with what
 * the first one received. Login, joining and the round each end in a poll over the whole crowd, so
 * nobody joins or buys before everyone is ready for it. The equality checks rest on the last of
 * those polls, on the rewards.
 */
#include "LoopbackPlayer.h"
#include "rules/services/sfs/SFSProConstants.h"

using namespace testsupport;

namespace {

// 200 players in one room through a whole round: every player hears every call, every bingo and its
// own rewards, in full and in order.
TEST(GameServerLoad, TwoHundredPlayersInOneRoomLoseNoMessage) {
    constexpr int kPlayers = 200;
    auto timings = fastTimings();
    timings.callIntervalMs = 10;
    timings.startCountDownSeconds = 3;
    timings.countDownStepMs = 100;
    // 1 to 4 cards each make 500: the round starts once every player's purchase is in.
    auto server = startServer(timings, nullptr, 500, settingsWithMinCards(500));
    std::vector<std::unique_ptr<LoopbackPlayer>> players;
    std::vector<platform::net::gameserver::GameServerClient*> clients;
    for (int i = 0; i < kPlayers; ++i) {
        players.push_back(std::make_unique<LoopbackPlayer>(server->port(), "load" + std::to_string(i)));
        // Each player lives in its own heap object, so this pointer stays valid while the vector
        // grows.
        clients.push_back(&players.back()->client);
        players.back()->start();
    }
    auto all = [&](const std::function<bool(LoopbackPlayer&)>& test) {
        return std::all_of(players.begin(), players.end(), [&](auto& p) { return test(*p); });
    };
    ASSERT_TRUE(pollUntil(
        clients, [&] { return all([](auto& p) { return !p.rooms.empty(); }); }, std::chrono::seconds(60)));
    for (auto& p : players)
        p->join("bingo75");
    ASSERT_TRUE(pollUntil(
        clients, [&] { return all([](auto& p) { return p.count(core::SFSProConstants::AEVT_USR_STATE) == 1; }); },
        std::chrono::seconds(60)));
    // The index comes from the element's address in the vector: players 0 to 3 buy 1, 2, 3 and 4
    // cards, player 4 buys 1 again. Fifty such groups of ten cards give exactly 500, so a changed
    // kPlayers needs a changed minimum.
    for (auto& p : players)
        p->buy(1 + static_cast<int>(&p - &players[0]) % 4);
    ASSERT_TRUE(pollUntil(
        clients, [&] { return all([](auto& p) { return p.count(core::SFSProConstants::AEVT_GAME_RWDS) == 1; }); },
        std::chrono::seconds(120)));

    const auto& reference = *players.front();
    EXPECT_EQ(players.front()->joinedRoom->name(), "bingo75_1");
    // Without this, empty lists of calls would compare equal below.
    EXPECT_GT(reference.called.size(), 0u);
    for (const auto& p : players) {
        EXPECT_EQ(p->joinedRoom->id(), reference.joinedRoom->id());
        EXPECT_EQ(p->count(core::SFSProConstants::AENT_JOIN_GAME), 1u);
        EXPECT_EQ(p->called, reference.called);
        EXPECT_EQ(p->count(core::SFSProConstants::AEVT_GAME_WINR),
                  reference.count(core::SFSProConstants::AEVT_GAME_WINR));
        EXPECT_EQ(p->count(core::SFSProConstants::AEVT_GM_CREWRD), 1u);
        EXPECT_EQ(p->last(core::SFSProConstants::AEVT_GM_FCOUNT).get("count_down").toInt(), 0);
        EXPECT_FALSE(p->lost);
    }
    EXPECT_EQ(reference.last(core::SFSProConstants::AEVT_GM_INPROG).get("tot_players").toInt(), kPlayers);
}

}  // namespace
