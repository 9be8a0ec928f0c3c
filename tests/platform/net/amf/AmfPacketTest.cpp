/*
 * Checks the packet codec from both sides. One case compares encode() with bytes written out by
 * hand, one sends packets through encode() and decode() in each version, and the rest give
 * decode() hand-built, truncated or altered input. Whole values are compared through their text
 * from amftest::describe.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/amf/AmfPacket.h"
#include "platform/net/amf/ValueText.h"
#include "platform/value/Value.h"

using platform::Value;
using platform::net::AmfMessage;
using platform::net::AmfPacket;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Appends a string the way the packet stores its names: a 16-bit length, high byte first, then the
// raw bytes, so "/1" becomes 00 02 '/' '1'. The casts keep eight bits each, so the text must be
// shorter than 65536 bytes.
void text16(Bytes& out, const std::string& s) {
    out.push_back(static_cast<std::uint8_t>(s.size() >> 8));
    out.push_back(static_cast<std::uint8_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

}  // namespace

TEST(AmfPacket, CallIsFramedAsTheRemotingFormatSays) {
    Value envelope = Value::array();
    envelope.set("requests", Value::array({Value::array({"User.get"})}));
    AmfPacket packet;
    packet.messages.push_back({"Process.action", "/1", Value::array({envelope})});

    // version 3, no headers, one message; its body a one-element strict array switched to AMF3.
    Bytes body{0x0A, 0,    0,    0,    1,    0x11, 0x09, 0x01, 0x11, 'r', 'e', 'q', 'u', 'e', 's', 't', 's',
               0x09, 0x03, 0x01, 0x09, 0x03, 0x01, 0x06, 0x11, 'U',  's', 'e', 'r', '.', 'g', 'e', 't', 0x01};
    Bytes expected{0x00, 0x03, 0x00, 0x00, 0x00, 0x01};
    text16(expected, "Process.action");
    text16(expected, "/1");
    // The body length is a 32-bit field, high byte first. The body has 34 bytes, so the three
    // upper bytes are zero; a body of 256 bytes or more would need them filled in.
    expected.insert(expected.end(), {0, 0, 0, static_cast<std::uint8_t>(body.size())});
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(packet.encode(), expected);
}

TEST(AmfPacket, ReplyRoundTripsWithHeadersAndBothVersions) {
    Value reply = Value::object();
    reply.set("meta", Value::object());
    reply.get("meta").set("comm_sig", "7");
    for (std::uint16_t version : {AmfPacket::kVersionAmf0, AmfPacket::kVersionAmf3}) {
        AmfPacket packet;
        packet.version = version;
        packet.headers.push_back({"h", true, Value("x")});
        packet.messages.push_back({"/7/onResult", "null", reply});
        auto decoded = AmfPacket::decode(packet.encode());
        // Asserted, not just expected, because the lines below dereference the result. The size
        // checks guard the indexing in the same way.
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->version, version);
        ASSERT_EQ(decoded->headers.size(), 1u);
        EXPECT_TRUE(decoded->headers[0].mustUnderstand);
        ASSERT_EQ(decoded->messages.size(), 1u);
        EXPECT_EQ(decoded->messages[0].target, "/7/onResult");
        EXPECT_EQ(decoded->messages[0].response, "null");
        EXPECT_EQ(amftest::describe(decoded->messages[0].body), amftest::describe(reply));
    }
}

TEST(AmfPacket, UnknownBodyLengthReadsToTheEnd) {
    Bytes bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    text16(bytes, "/1/onResult");
    text16(bytes, "null");
    // All ones in the length field mean that the length is unknown, so the string's own length, 00
    // 02, is what bounds the text.
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x02, 'o', 'k'});
    auto decoded = AmfPacket::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->messages[0].body.toString(), "ok");
}

TEST(AmfPacket, MalformedPacketsAreCleanErrors) {
    AmfPacket packet;
    packet.messages.push_back({"/1/onResult", "null", Value("ok")});
    Bytes good = packet.encode();
    // Tries each proper prefix, from no bytes at all to one byte short, so a cut inside any field
    // has to give an empty result and an error text.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::string error;
        EXPECT_FALSE(AmfPacket::decode(Bytes(good.begin(), good.begin() + n), &error)) << n;
        EXPECT_FALSE(error.empty());
    }
    Bytes lying = good;
    // The encoded "ok" takes five bytes, so the sixth byte from the end is the low byte of the
    // length field, and the claimed length goes from 5 to 127.
    lying[lying.size() - 6] = 0x7F;  // body length far past the end
    EXPECT_FALSE(AmfPacket::decode(lying));
}
