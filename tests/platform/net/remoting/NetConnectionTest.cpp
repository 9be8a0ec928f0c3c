/*
 * Runs a NetConnection over a fake transport that keeps the posted packets and answers when the
 * test says so, so no network is involved. Each call carries a numbered response address such as
 * "/1", and the reply's target, "/1/onResult" or "/1/onStatus", decides which of the responder's
 * two functions receives the body. Transport failures and unusable replies arrive as events
 * instead, which the fixture records as notices.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/net/amf/AmfPacket.h"
#include "platform/net/remoting/NetConnection.h"
#include "platform/net/remoting/NetConnectionEvent.h"
#include "support/FakeRemotingTransport.h"

using platform::Value;
using platform::net::AmfPacket;
using platform::net::NetConnection;
using platform::net::NetConnectionEvent;
using platform::net::RemotingTransport;
using platform::net::Responder;
using testsupport::FakeRemotingTransport;

namespace {

class NetConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* type : {NetConnectionEvent::NET_STATUS, NetConnectionEvent::IO_ERROR,
                                 NetConnectionEvent::SECURITY_ERROR, NetConnectionEvent::ASYNC_ERROR}) {
            connection.addEventListener(type, [this](platform::events::Event& e) {
                auto& n = static_cast<NetConnectionEvent&>(e);
                // Only a string code is added to the type, as in
                // "netStatus:NetConnection.Call.Failed". An event without one is recorded by its
                // type alone, such as "ioError".
                std::string code = n.info().get("code").isString() ? n.info().get("code").toString() : "";
                notices.push_back(n.type() + (code.empty() ? "" : ":" + code));
            });
        }
    }

    Responder recording() {
        return Responder([this](const Value& v) { results.push_back(v); },
                         [this](const Value& v) { faults.push_back(v); });
    }

    // Builds the bytes of a server's answer. The target names the call being answered, and the
    // response address is "null" because nothing is expected back.
    std::vector<std::uint8_t> reply(const std::string& target, Value body) {
        AmfPacket packet;
        packet.messages.push_back({target, "null", std::move(body)});
        return packet.encode();
    }

    // Must stay above the connection: members are initialised in the order of declaration, and the
    // connection is built from this pointer.
    std::shared_ptr<FakeRemotingTransport> transport = std::make_shared<FakeRemotingTransport>();
    NetConnection connection{transport};
    std::vector<Value> results;
    std::vector<Value> faults;
    std::vector<std::string> notices;
};

TEST_F(NetConnectionTest, EachCallIsOnePostNumberedPerConnection) {
    // The refused call must not use up a number either, as the first call after connect() is
    // expected to carry "/1".
    EXPECT_FALSE(connection.call("Process.action", recording(), Value(1))) << "not connected yet";
    connection.connect("http://127.0.0.1:1/gateway");
    ASSERT_TRUE(connection.call("Process.action", recording(), Value("a")));
    ASSERT_TRUE(connection.call("Process.action", recording(), Value("b")));
    ASSERT_EQ(transport->sent().size(), 2u);
    EXPECT_EQ(transport->sent()[0].url, "http://127.0.0.1:1/gateway");
    for (int i = 0; i < 2; ++i) {
        auto packet = AmfPacket::decode(transport->sent()[i].body);
        ASSERT_TRUE(packet);
        EXPECT_EQ(packet->version, 3);
        ASSERT_EQ(packet->messages.size(), 1u);
        EXPECT_EQ(packet->messages[0].target, "Process.action");
        EXPECT_EQ(packet->messages[0].response, "/" + std::to_string(i + 1));
        // The arguments travel as an array, even when there is just one.
        EXPECT_EQ(packet->messages[0].body.length(), 1u);
    }
}

TEST_F(NetConnectionTest, ResultAndStatusRepliesReachTheResponder) {
    connection.connect("http://gw");
    connection.call("m", recording(), Value());
    connection.call("m", recording(), Value());
    // The two replies differ in the ending of their target, and that alone sends the first body to
    // results and the second to faults.
    transport->answerBody(reply("/1/onResult", Value("yes")));
    transport->answerBody(reply("/2/onStatus", Value("no")));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].toString(), "yes");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].toString(), "no");
    EXPECT_TRUE(notices.empty());
}

TEST_F(NetConnectionTest, TransportProblemsBecomeTheFourNotices) {
    connection.connect("http://gw");
    // One call for each of the six answers below, which are given in the order of the calls; this
    // is why the last reply names "/6".
    for (int i = 0; i < 6; ++i)
        connection.call("m", recording(), Value());
    transport->fail(RemotingTransport::Failure::Io);
    transport->fail(RemotingTransport::Failure::HttpStatus);
    transport->fail(RemotingTransport::Failure::Security);
    // Three bytes end in the middle of the packet header, so decoding fails and the call is
    // reported as BadVersion.
    transport->answerBody({0x00, 0x03, 0x00});
    transport->answerBody(reply("/9/onResult", Value(1)));  // answers some other call
    transport->answerBody(reply("/6/onResult", Value(1)));
    EXPECT_EQ(notices, (std::vector<std::string>{"ioError", "netStatus:NetConnection.Call.Failed", "securityError",
                                                 "netStatus:NetConnection.Call.BadVersion", "asyncError"}));
    // Only the sixth call gets a result. The five failed ones show up as notices and never reach
    // the responder's fault function.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(faults.empty());
}

TEST_F(NetConnectionTest, CloseDropsCallsInFlight) {
    connection.connect("http://gw");
    connection.call("m", recording(), Value());
    connection.close();
    EXPECT_EQ(transport->cancelled(), 1u);
    // The fake returns false because close() has cancelled the only pending call, so the late
    // reply finds nobody to answer.
    EXPECT_FALSE(transport->answerBody(reply("/1/onResult", Value(1))));
    EXPECT_FALSE(connection.call("m", recording(), Value()));
    EXPECT_TRUE(results.empty());
}

}  // namespace
