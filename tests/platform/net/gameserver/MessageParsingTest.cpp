/*
 * Checks the text side of the game server protocol without any sockets: cutting a byte stream into
 * messages, reading the configuration document, and building and parsing system and extension
 * messages. The round trips parse text that the same classes have built, while the refusal cases
 * expect an empty result for malformed input.
 */
#include "platform/net/gameserver/ClientConfig.h"
#include "platform/net/gameserver/ExtensionMessage.h"
#include "platform/net/gameserver/MessageFramer.h"
#include "platform/net/gameserver/Room.h"
#include "platform/net/gameserver/SystemMessage.h"

#include <gtest/gtest.h>

using namespace platform::net::gameserver;

namespace {

TEST(MessageFramer, SplitsOnNulAcrossChunksAndRefusesBadMessages) {
    struct Case {
        std::vector<std::string> chunks;
        std::vector<std::string> messages;
        bool broken;
    };
    // One byte over the limit and without a NUL, so the framer has to refuse it while the message
    // is still incomplete. The last case splits the same text, which shows that the limit applies
    // to the collected size and not to one chunk.
    const std::string big(MessageFramer::MAX_MESSAGE_SIZE + 1, '{');
    const std::vector<Case> cases{
        {{std::string("<a/>\0{}\0", 8)}, {"<a/>", "{}"}, false},
        {{"<ms", std::string("g/>\0{", 5), std::string("}\0", 2)}, {"<msg/>", "{}"}, false},
        {{"<unterminated"}, {}, false},
        {{std::string("text\0", 5)}, {}, true},
        {{std::string("\0", 1)}, {}, true},
        {{big}, {}, true},
        {{big.substr(0, 1000), big.substr(1000)}, {}, true},
    };
    for (const auto& c : cases) {
        MessageFramer framer;
        std::vector<std::string> got;
        for (const auto& chunk : c.chunks) {
            framer.feed(chunk);
            // Drained after each chunk, since one chunk can finish several messages or none. In
            // the second case "<ms" yields nothing, the next chunk completes "<msg/>" and leaves
            // "{", and the last completes "{}".
            while (auto message = framer.next())
                got.push_back(*message);
        }
        EXPECT_EQ(got, c.messages);
        EXPECT_EQ(!framer.error().empty(), c.broken) << framer.error();
    }
}

TEST(ClientConfig, ReadsAddressPortZoneAndDebugOrRefusesTheDocument) {
    auto config = ClientConfig::parse(
        "<SmartConfig><ip>127.0.0.1</ip><port>9339</port><zone>bingo</zone><debug>true</debug></SmartConfig>");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->ip, "127.0.0.1");
    EXPECT_EQ(config->port, 9339);
    EXPECT_EQ(config->zone, "bingo");
    EXPECT_TRUE(config->debug);
    // Besides unreadable text and missing fields, this covers a port beyond 65535 and one with
    // trailing characters: "12x" must not pass as 12.
    for (const char* bad : {"", "not xml", "<c><port>9339</port></c>", "<c><ip>h</ip><port>70000</port></c>",
                            "<c><ip>h</ip><port>12x</port></c>", "<c><ip>h</ip></c>"}) {
        std::string error;
        EXPECT_FALSE(ClientConfig::parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(SystemMessage, RoomNamesSurviveAnyTextThroughCdataAndAttributes) {
    // The name contains "]]>", which would end a CDATA section early, along with both kinds of
    // quotes and the characters that XML reserves.
    const Room room(4, "odd ]]> <name> 'q' \"d\" & more", true, 3, 50);
    auto message = SystemMessage::parse(SystemMessage::make("roomAdd", -1, room.toXml()));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->action(), "roomAdd");
    auto parsed = Room::fromXml(message->body().child("rm"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->name(), room.name());
    EXPECT_TRUE(parsed->isGame());
    EXPECT_EQ(parsed->userCount(), 3);
    EXPECT_EQ(parsed->maxUsers(), 50);

    // The action is carried in an attribute, where a quote, < or & left unescaped would break the
    // markup.
    auto escaped = SystemMessage::parse(SystemMessage::make("a'<&>\"", 2));
    ASSERT_TRUE(escaped);
    EXPECT_EQ(escaped->action(), "a'<&>\"");
    EXPECT_EQ(escaped->roomId(), 2);
}

TEST(SystemMessage, RefusesWhatIsNotASystemMessage) {
    for (const char* bad :
         {"<msg t='xt'><body action='a'/></msg>", "<msg t='sys'><body/></msg>", "<other/>", "<msg t='sys'><body"})
        EXPECT_FALSE(SystemMessage::parse(bad)) << bad;
    // pugixml returns an empty node for a child that does not exist, so fromXml() has to refuse
    // one without failing.
    EXPECT_FALSE(Room::fromXml(pugi::xml_node()));
}

TEST(ExtensionMessage, RequestsAndResponsesRoundTripAndBadOnesAreRefused) {
    auto params = platform::Value::object();
    params.set("cards", platform::Value(2));
    auto request = ExtensionMessage::parseRequest(ExtensionMessage::request("BingoRoomExt", "rae10", 5, params));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->extension, "BingoRoomExt");
    EXPECT_EQ(request->command, "rae10");
    EXPECT_EQ(request->roomId, 5);
    EXPECT_EQ(request->params.get("cards").toInt(), 2);

    auto data = platform::Value::object();
    data.set("aevt", platform::Value("rae05"));
    auto response = ExtensionMessage::parseResponse(ExtensionMessage::response(data, 5));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->get("aevt").toString(), "rae05");

    // Covers broken JSON, a top level that is no object, the wrong type, a missing body, and a
    // body that holds only a command.
    for (const char* bad :
         {"{", "[]", "{\"t\":\"sys\",\"b\":{}}", "{\"t\":\"xt\"}", "{\"t\":\"xt\",\"b\":{\"c\":\"rae10\"}}"})
        EXPECT_FALSE(ExtensionMessage::parseRequest(bad)) << bad;
    for (const char* bad : {"{\"t\":\"xt\",\"b\":{\"o\":3}}", "{\"t\":\"xt\",\"b\":[]}"})
        EXPECT_FALSE(ExtensionMessage::parseResponse(bad)) << bad;
}

}  // namespace
