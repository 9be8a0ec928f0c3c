#include "backend/gameserver/GameServerSession.h"
#include "LoopbackPlayer.h"
#include "backend/gameserver/GameZone.h"
#include "backend/gameserver/HandOver.h"
#include "backend/gameserver/RoomThread.h"

#include <asio.hpp>

using namespace testsupport;

namespace {

// A session on an unconnected socket, with a zone of no rooms behind it: enough to end it.
struct LoneSession {
    asio::io_context io;
    backend::HandOver toSocket{io.get_executor(), io.get_executor()};
    backend::HandOver toGame{io.get_executor(), io.get_executor()};
    backend::GameServerOptions options = noRooms();
    backend::RoomThread thread{0, io, {}};
    backend::GameZone zone{io, options, {}, {}, {}, {&thread}, {}};

    static backend::GameServerOptions noRooms() {
        backend::GameServerOptions options;
        options.settingsXml = "<settings><rooms/></settings>";
        return options;
    }
    std::unique_ptr<backend::GameServerSession> make() {
        return std::make_unique<backend::GameServerSession>(1, 0, asio::ip::tcp::socket(io), toSocket, toGame, zone,
                                                            backend::GameServerSession::Connection::Limits{}, 1000);
    }
};

TEST(GameServerSession, EndsOnceItsConnectionIsClosedAndEndingAnOpenOneIsAFault) {
    LoneSession lone;
    auto closed = lone.make();
    closed->connection()->close("done");
    closed.reset();

    if (!backend::GameServerSession::CHECKS_CLOSED) GTEST_SKIP() << "checked in debug and sanitizer builds";
    EXPECT_DEATH(lone.make().reset(), "ended while open");
}

// Stopping closes every connection, of players in the lobby and in a game room alike, before the
// sessions and the zone end; the server then starts again on a fresh zone and serves a new login.
TEST(GameServer, StoppingClosesEveryConnectionAndTheServerStartsAgain) {
    auto server = startServer();
    LoopbackPlayer lobby(server->port(), "1001", false), playing(server->port(), "1002");
    const std::vector<platform::net::gameserver::GameServerClient*> both{&lobby.client, &playing.client};
    lobby.start();
    playing.start();
    ASSERT_TRUE(pollUntil(both, [&] { return !lobby.rooms.empty() && !playing.rooms.empty(); }));
    playing.join("bingo75");
    ASSERT_TRUE(pollUntil(both, [&] { return playing.count(core::SFSProConstants::AEVT_USR_STATE) > 0; }));
    playing.buy(1);

    server->stop();
    ASSERT_TRUE(pollUntil(both, [&] { return lobby.lost && playing.lost; }));

    std::string error;
    ASSERT_TRUE(server->start(&error)) << error;
    LoopbackPlayer again(server->port(), "1001", false);
    again.start();
    ASSERT_TRUE(pollUntil({&again.client}, [&] { return !again.rooms.empty(); }));
    EXPECT_TRUE(again.loggedIn);
    EXPECT_EQ(server->sessionCount(), 1);
}

}  // namespace
