#include "LoopbackPlayer.h"
#include "backend/gameserver/BingoRoomExtension.h"
#include "rules/services/sfs/SFSProConstants.h"

#include <algorithm>
#include <set>

using namespace testsupport;
using core::SFSProConstants;

namespace {

// What a move shows its player, in order: the zone's answer, the join, the room's state, and the
// answer to the purchase sent right behind the join request.
std::vector<std::string> moveSteps(const LoopbackPlayer& player, std::size_t from) {
    std::vector<std::string> steps;
    for (std::size_t i = from; i < player.order.size(); ++i) {
        const auto& step = player.order[i];
        if (step == SFSProConstants::AEVT_ROOM_JOIN || step == "joinOK" || step == SFSProConstants::AEVT_USR_STATE ||
            step == SFSProConstants::AEVT_BUY_CARDS)
            steps.push_back(step);
    }
    return steps;
}

int usersIn(const LoopbackPlayer& observer, const std::string& room) {
    for (const auto& listed : observer.client.roomList()) {
        if (listed->name() == room) return listed->userCount();
    }
    return -1;
}

// The two rooms of the settings run on two room threads (rooms take the threads in turn). Players
// stay in each and play round after round while others move back and forth between the rooms,
// several moves at once with a purchase behind each, and one leaves in the middle of a move: every
// move ends in its room with the purchase answered there, the zone's counts match where everyone
// is, and each room's chat reaches the movers that ended in it.
TEST(RoomThread, TwoRoomsPlayOnTheirOwnThreadsWhilePlayersMoveBetweenThem) {
    backend::GameServerOptions options;
    options.password = kZonePassword;
    options.signer = testSigner();
    options.settingsXml = kSettingsXml;
    options.timings = fastTimings();
    options.seed = 7;
    options.roomThreads = 2;
    backend::GameServer server(options);
    std::string error;
    ASSERT_TRUE(server.start(&error)) << error;

    const std::vector<std::string> rooms = {"bingo75", "romance"};
    std::vector<std::unique_ptr<LoopbackPlayer>> stayers, movers;
    for (int i = 0; i < 4; ++i)
        stayers.push_back(std::make_unique<LoopbackPlayer>(server.port(), "stayer" + std::to_string(i)));
    for (int i = 0; i < 6; ++i)
        movers.push_back(std::make_unique<LoopbackPlayer>(server.port(), "mover" + std::to_string(i), false));
    LoopbackPlayer observer(server.port(), "observer", false);
    std::vector<platform::net::gameserver::GameServerClient*> clients{&observer.client};
    std::vector<LoopbackPlayer*> everyone{&observer};
    for (auto* group : {&stayers, &movers}) {
        for (auto& player : *group) {
            clients.push_back(&player->client);
            everyone.push_back(player.get());
        }
    }
    for (auto* player : everyone)
        player->start();
    ASSERT_TRUE(pollUntil(clients, [&] {
        return std::all_of(everyone.begin(), everyone.end(), [](auto* p) { return !p->rooms.empty(); });
    }));

    // Stayers 0 and 2 play in the first room, 1 and 3 in the second, buying again once paid.
    std::vector<int> bought(stayers.size(), 0);
    for (std::size_t i = 0; i < stayers.size(); ++i)
        stayers[i]->join(rooms[i % 2]);
    auto keepPlaying = [&] {
        for (std::size_t i = 0; i < stayers.size(); ++i) {
            auto& stayer = *stayers[i];
            if (!stayer.count(SFSProConstants::AEVT_USR_STATE)) continue;
            if (static_cast<int>(stayer.count(SFSProConstants::AEVT_GAME_RWDS)) < bought[i]) continue;
            stayer.buy(1);
            ++bought[i];
        }
    };
    auto until = [&](const std::function<bool()>& done) {
        return pollUntil(clients, [&] {
            keepPlaying();
            return done();
        });
    };

    std::vector<std::size_t> room(movers.size(), 0);
    std::vector<std::size_t> moves(movers.size(), 0);
    std::vector<std::size_t> seen(movers.size(), 0);
    // The join goes to the zone, the purchase to the room the player is in by then.
    auto move = [&](std::size_t i, std::size_t to) {
        movers[i]->extension = "BingoZoneExt";
        movers[i]->join(rooms[to]);
        movers[i]->extension = backend::BingoRoomExtension::NAME;
        movers[i]->buy(1);
        room[i] = to;
        ++moves[i];
    };
    auto settled = [&](std::size_t i) {
        return movers[i]->count(SFSProConstants::AEVT_BUY_CARDS) == moves[i] &&
               movers[i]->count(SFSProConstants::AEVT_USR_STATE) == moves[i];
    };
    // Each burst: every mover asks for three moves at once, alternating rooms.
    for (int burst = 0; burst < 3; ++burst) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            seen[i] = movers[i]->order.size();
            for (int step = 0; step < 3; ++step)
                move(i, (i + static_cast<std::size_t>(burst + step)) % 2);
        }
        ASSERT_TRUE(until([&] {
            for (std::size_t i = 0; i < movers.size(); ++i) {
                if (!settled(i)) return false;
            }
            return true;
        })) << "burst "
            << burst;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const std::vector<std::string> one{SFSProConstants::AEVT_ROOM_JOIN, "joinOK",
                                               SFSProConstants::AEVT_USR_STATE, SFSProConstants::AEVT_BUY_CARDS};
            std::vector<std::string> expected;
            for (int step = 0; step < 3; ++step)
                expected.insert(expected.end(), one.begin(), one.end());
            EXPECT_EQ(moveSteps(*movers[i], seen[i]), expected) << "mover " << i << ", burst " << burst;
            EXPECT_EQ(movers[i]->joinedRoom->name(), rooms[room[i]] + "_1") << "mover " << i;
        }
    }

    // The last mover leaves while its next move is on its way.
    auto& leaver = *movers.back();
    leaver.extension = "BingoZoneExt";
    leaver.join(rooms[1 - room.back()]);
    leaver.extension = backend::BingoRoomExtension::NAME;
    leaver.buy(1);
    leaver.client.disconnect();
    clients.erase(std::find(clients.begin(), clients.end(), &leaver.client));
    const std::size_t staying = movers.size() - 1;

    int inFirst = 2, inSecond = 2;
    for (std::size_t i = 0; i < staying; ++i)
        (room[i] == 0 ? inFirst : inSecond) += 1;
    ASSERT_TRUE(until([&] {
        return usersIn(observer, "bingo75_1") == inFirst && usersIn(observer, "romance_1") == inSecond;
    })) << usersIn(observer, "bingo75_1")
        << " and " << usersIn(observer, "romance_1");

    for (std::size_t i = 0; i < staying; ++i) {
        auto line = platform::Value::object();
        line.set("msg", platform::Value("from mover " + std::to_string(i)));
        movers[i]->send(SFSProConstants::AENT_MESG_PUBL, line);
    }
    auto chatsHeard = [](const LoopbackPlayer& player) {
        std::set<std::string> heard;
        const auto found = player.received.find(SFSProConstants::AENT_MESG_PUBL);
        if (found == player.received.end()) return heard;
        for (const auto& chat : found->second)
            heard.insert(chat.get("message").toString());
        return heard;
    };
    ASSERT_TRUE(until([&] {
        for (std::size_t s = 0; s < stayers.size(); ++s) {
            const auto heard = chatsHeard(*stayers[s]);
            for (std::size_t i = 0; i < staying; ++i) {
                if (room[i] == s % 2 && !heard.count("from mover " + std::to_string(i))) return false;
            }
        }
        return true;
    }));
    // Both rooms went on playing: every stayer has been paid for a few rounds.
    ASSERT_TRUE(until([&] {
        return std::all_of(stayers.begin(), stayers.end(),
                           [](auto& p) { return p->count(SFSProConstants::AEVT_GAME_RWDS) >= 3; });
    }));
    for (auto* player : everyone)
        EXPECT_TRUE(player == &leaver || !player->lost);
    server.stop();
}

}  // namespace
