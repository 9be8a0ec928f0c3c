// Feeds arbitrary bytes to the game-server message parsers of both sides: the stream framer, the
// system-message and room readers, and the extension request and response readers.

#include "platform/net/gameserver/ClientConfig.h"
#include "platform/net/gameserver/ExtensionMessage.h"
#include "platform/net/gameserver/MessageFramer.h"
#include "platform/net/gameserver/Room.h"
#include "platform/net/gameserver/SystemMessage.h"
#include "backend/gameserver/GameRoomSettings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace platform::net::gameserver;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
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
        ExtensionMessage::parseRequest(*message);
        ExtensionMessage::parseResponse(*message);
    }
    ClientConfig::parse(bytes);
    backend::GameRoomSettings::fromSettingsXml(bytes);
    return 0;
}
