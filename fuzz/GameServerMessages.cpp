// Feeds arbitrary bytes to the game-server message parsers of both sides: the stream framer, the
// system-message and room readers, the extension request and response readers, and the zone and
// room extensions of the loopback server, which get every request that parses.
// Fuzzes: bingo_backend_lib

#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/GameZone.h"
#include "backend/gameserver/RoomThread.h"
#include "platform/net/gameserver/ClientConfig.h"
#include "platform/net/gameserver/ExtensionMessage.h"
#include "platform/net/gameserver/MessageFramer.h"
#include "platform/net/gameserver/Room.h"
#include "platform/net/gameserver/SystemMessage.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace platform::net::gameserver;

namespace {

asio::io_context& io() {
    static asio::io_context context;
    return context;
}

// The rooms' thread is never started: its loop is polled here with the zone's, in turn.
backend::RoomThread& roomThread() {
    static backend::RoomThread thread(0, io(), {});
    return thread;
}

backend::GameZone& zone() {
    static backend::GameServerOptions options = [] {
        backend::GameServerOptions o;
        o.settingsXml = "<s><patterns><pattern id='1' patterns='0,1,2,3,4'/></patterns><rooms><room id='1'>"
                        "<sfs_infs><sfs_inf sfs_id='a'/></sfs_infs><patterns><pattern id='1' pat_id='1'/></patterns>"
                        "</room></rooms></s>";
        o.maxUsersPerRoom = 2;
        // Rounds move on a step per polled handler, so inputs reach every phase.
        o.timings.startCountDownSeconds = 1;
        o.timings.endCountDownSeconds = 1;
        o.timings.countDownStepMs = 0;
        o.timings.callIntervalMs = 0;
        o.timings.pauseBetweenRoundsMs = 0;
        return o;
    }();
    static backend::GameZone zone(
        io(), options, [](int, const std::string&) {}, [](const std::vector<int>&, const std::string&) {},
        [](int, const std::string&) {}, {&roomThread()},
        [](backend::RoomThread&, const std::vector<int>&, const std::string&) {});
    static bool loggedIn = [] {
        // Signed in as the HTTP login would have them, so the inputs reach the room extension.
        for (int session = 1; session <= 3; ++session) {
            const std::string name = "u" + std::to_string(session);
            zone.login(session, "bingo", name, options.signer.sign(name));
        }
        return true;
    }();
    (void)loggedIn;
    return zone;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    MessageFramer framer;
    // Feed in two chunks so that messages split across reads are exercised.
    framer.feed(bytes.substr(0, size / 2));
    framer.feed(bytes.substr(size / 2));
    while (auto message = framer.next()) {
        if (auto system = SystemMessage::parse(*message)) {
            for (const auto& rm : system->body().child("rmList").children("rm"))
                Room::fromXml(rm);
            Room::fromXml(system->body().child("rm"));
            SystemMessage::textOf(system->body().child("login").child("nick"));
        }
        if (auto request = ExtensionMessage::parseRequest(*message)) {
            zone().onExtension(1 + static_cast<int>(request->command.size() % 3), *request);
            for (int step = 0; step < 4; ++step) {
                io().poll_one();
                roomThread().io().poll_one();
            }
        }
        ExtensionMessage::parseResponse(*message);
    }
    ClientConfig::parse(bytes);
    backend::GameRoomSettings::fromSettingsXml(bytes);
    return 0;
}
