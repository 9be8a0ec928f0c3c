/*
 * Checks how AMFBatchCaller groups calls into batches, paces them, matches replies to them and
 * reports failures. Calls go in through the context's bus and come out as POSTs recorded by a fake
 * transport. The tests decode those POSTs to see what was sent and build encoded replies to answer
 * them. Outcomes are read from the recorded callbacks, the error events and the log. Time moves
 * only through the host, so the 40 ms ticks and the 2000 ms spacing between batches can be checked
 * exactly.
 */
#include "core/services/amf/AMFBatchCaller.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/services/amf/AMFBatchCallerFixture.h"
#include "core/utils/Log.h"
#include "platform/net/amf/AmfPacket.h"
#include "platform/net/remoting/NetConnection.h"
#include "support/FakeRemotingTransport.h"

namespace core::testing {
namespace {

using platform::Value;
using platform::net::AmfPacket;
using platform::net::NetConnection;

class AMFBatchCallerTest : public AMFBatchCallerFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp creates the caller, so that its connection uses the fake
        // transport.
        NetConnection::setDefaultTransport(transport);
        AMFBatchCallerFixture::SetUp();
        logIn("42", "secret-signature-0123");
        store->data().set("bingoMirloDeviceHash", "0123456789abcdef0123456789abcdef");
        // One tick passes before the caller is initialized, so the timer already has a client time
        // by then.
        timer->startTimer();
        host.advance(40);
        caller->initialize("http://gw/amf");
    }
    void TearDown() override {
        AMFBatchCallerFixture::TearDown();
        // The default transport is shared state, so it is cleared once the base TearDown has
        // cleaned up the caller.
        NetConnection::setDefaultTransport(nullptr);
    }

    // The envelope of the n-th POST.
    Value envelope(std::size_t n) {
        auto packet = AmfPacket::decode(transport->sent().at(n).body);
        return packet ? packet->messages.at(0).body.at(0) : Value();
    }
    std::size_t requestCount(std::size_t n) { return envelope(n).get("requests").length(); }

    // Answers the n-th POST with the reply object.
    void answer(const Value& reply, std::size_t postIndex) {
        auto request = AmfPacket::decode(transport->sent().at(postIndex).body);
        AmfPacket packet;
        packet.messages.push_back({request->messages.at(0).response + "/onResult", "null", reply});
        transport->answerBodyTo(transport->sent().at(postIndex).id, packet.encode());
    }
    // Entries stand in the same order as the calls of the batch, because a reply entry is matched
    // to its call by position.
    static Value reply(const std::string& commSig, std::initializer_list<Value> entries) {
        Value meta = Value::object();
        meta.set("comm_sig", commSig);
        Value r = Value::object();
        r.set("meta", meta);
        r.set("response", Value::array(entries));
        return r;
    }
    // An error of 0 counts as success and another number as failure.
    static Value entry(int error) {
        Value e = Value::object();
        e.set("error", error);
        return e;
    }
    // Callbacks that record "name:ok" or "name:fail" with what they got.
    platform::Callback ok(const std::string& name) {
        return platform::Callback([this, name](const Value& v) {
            calls.push_back(name + ":ok");
            got.push_back(v);
        });
    }
    platform::Callback fail(const std::string& name) {
        return platform::Callback([this, name](const Value& v) {
            calls.push_back(name + ":fail");
            got.push_back(v);
        });
    }

    // Each test gets a new transport, so POST indexes start at 0.
    std::shared_ptr<testsupport::FakeRemotingTransport> transport =
        std::make_shared<testsupport::FakeRemotingTransport>();
    std::vector<std::string> calls;
    std::vector<Value> got;
};

TEST_F(AMFBatchCallerTest, FiveCallsInOneTickLeaveAsFourThenOneTwoSecondsLater) {
    host.advance(2000);
    for (int i = 0; i < 5; ++i)
        ask("User.get");
    host.advance(40);
    ASSERT_EQ(transport->sent().size(), 1u);
    EXPECT_EQ(requestCount(0), 4u);
    EXPECT_EQ(transport->sent()[0].url, "http://gw/amf");
    // The first batch left 40 ms after the calls were made. At this point 1960 ms have passed
    // since then, so the fifth call still waits; the next tick completes the 2000 ms and releases
    // it.
    host.advance(1960);
    EXPECT_EQ(transport->sent().size(), 1u);
    host.advance(40);
    ASSERT_EQ(transport->sent().size(), 2u);
    EXPECT_EQ(requestCount(1), 1u);
    EXPECT_EQ(envelope(1).get("meta").get("comm_sig").toString(), "2");
}

TEST_F(AMFBatchCallerTest, TheFirstBatchGoesOnTheNextTickAndTheSecondTwoSecondsLater) {
    ask("User.get");
    // With no batch sent before, there is no spacing to wait for and the first tick sends the
    // call.
    host.advance(40);
    EXPECT_EQ(transport->sent().size(), 1u);
    ask("User.get");
    host.advance(1960);
    EXPECT_EQ(transport->sent().size(), 1u);
    host.advance(40);
    EXPECT_EQ(transport->sent().size(), 2u);
}

TEST_F(AMFBatchCallerTest, RequestsAndMetaAreSentAsAssociativeArrays) {
    host.advance(2000);
    Value levelUp = Value::object();
    levelUp.set("new_level", 7);
    ask("User.get");
    ask("Progress.rwdBonus", Value::object());
    ask("Level.levelUp", levelUp);
    host.advance(40);
    Value env = envelope(0);
    ASSERT_TRUE(env.isArray()) << "the envelope is an associative array";
    Value requests = env.get("requests");
    ASSERT_EQ(requests.length(), 3u);
    // A call without parameters is sent as its name alone, whereas an empty object still takes the
    // second place, as checked next.
    EXPECT_EQ(requests.at(0).length(), 1u);
    EXPECT_EQ(requests.at(0).at(0).toString(), "User.get");
    ASSERT_EQ(requests.at(1).length(), 2u);
    EXPECT_TRUE(requests.at(1).at(1).isArray()) << "an empty object goes as an empty associative array";
    EXPECT_TRUE(requests.at(1).at(1).keys().empty());
    EXPECT_TRUE(requests.at(2).at(1).isArray());
    EXPECT_EQ(requests.at(2).at(1).get("new_level").toInt(), 7);

    Value meta = env.get("meta");
    ASSERT_TRUE(meta.isArray());
    EXPECT_EQ(meta.get("comm_sig").toString(), "1");
    EXPECT_EQ(meta.get("user_sig").toString(), "secret-signature-0123");
    EXPECT_EQ(meta.get("user_id").toString(), "42");
    EXPECT_EQ(meta.get("device").toString(), "android");
    EXPECT_EQ(meta.get("device_version").toString(), "13");
    EXPECT_EQ(meta.get("lang").toString(), "EN");
    EXPECT_EQ(meta.get("reso").toString(), "2048");
    // Both flash_version and build carry the value of base_version.
    EXPECT_EQ(meta.get("flash_version").toString(), "17.0");
    EXPECT_EQ(meta.get("build").toString(), "17.0");
    // The device id is the device name, a hyphen and the hash kept in the local store.
    EXPECT_EQ(meta.get("device_id").toString(), "android-0123456789abcdef0123456789abcdef");
    EXPECT_EQ(meta.get("user_type").toString(), "guest");
}

TEST_F(AMFBatchCallerTest, AShortOrMissingUserTypeIsSentAsFb) {
    for (const char* type : {"", "x"}) {
        env->set("user_type", type);
        ask("User.get");
        // Advancing 2000 ms per round keeps the second call clear of the spacing after the first,
        // so the newest POST belongs to the type just set.
        host.advance(2000);
        EXPECT_EQ(envelope(transport->sent().size() - 1).get("meta").get("user_type").toString(), "fb") << type;
    }
}

TEST_F(AMFBatchCallerTest, RepliesAreMatchedByCommSigAndEntriesSucceedOrFail) {
    host.advance(2000);
    ask("A", Value(), ok("a"), fail("a"));
    host.advance(40);
    // A has already left alone as batch 1, so B, C and D travel together as batch 2.
    ask("B", Value(), ok("b"), fail("b"));
    ask("C", Value(), ok("c"), fail("c"));
    ask("D", Value(), ok("d"), fail("d"));
    host.advance(2000);
    ASSERT_EQ(transport->sent().size(), 2u);

    // The second batch's reply arrives first; its list is one short.
    answer(reply("2", {entry(0), entry(5)}), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:ok", "c:fail", "d:fail"})) << "a call without an answer fails";
    ASSERT_EQ(errors.size(), 2u) << "the failed entry and the missing one raise the error event";
    EXPECT_EQ(errors[0].get("message").get("error").toInt(), 5);
    const std::string missing = "AMFBatchCaller : No response for 1 of 3 calls of the transaction ID 2";
    EXPECT_EQ(errors[1].get("message").get("message").toString(), missing);
    EXPECT_EQ(got[2].get("message").toString(), missing);
    // Batch 1 is still unanswered here, so an open batch does not change this status.
    EXPECT_EQ(caller->status(), AMFBatchCaller::STATUS_IDE);

    // An entry with no error field is a success, and the callback receives it as it came.
    answer(reply("1", {Value("player")}), 0);
    EXPECT_EQ(calls.back(), "a:ok");
    EXPECT_EQ(got.back().toString(), "player");
}

TEST_F(AMFBatchCallerTest, AReplyWithoutAResponseListFailsEveryCallOnce) {
    host.advance(2000);
    ask("A", Value(), ok("a"), fail("a"));
    ask("B", Value(), ok("b"), fail("b"));
    host.advance(40);
    Value bare = reply("1", {});
    // Removing the key differs from sending an empty list: the reply now has no response at all.
    bare.remove("response");
    answer(bare, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:fail", "b:fail"}));
    EXPECT_EQ(errors.size(), 1u) << "one error event for the batch, not one per call";
    answer(reply("1", {entry(0), entry(0)}), 0);
    EXPECT_EQ(calls.size(), 2u) << "the batch is over: a late second reply finds no batch";
}

TEST_F(AMFBatchCallerTest, AReplyForAnUnknownBatchIsIgnored) {
    host.advance(2000);
    ask("A", Value(), ok("a"), fail("a"));
    host.advance(40);
    // This answers the POST of batch 1 but names batch 9. The comm_sig decides, so A stays pending
    // and neither of its callbacks runs.
    answer(reply("9", {entry(0)}), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(Log::logTraces().find("No batch found for the transaction ID 9"), std::string::npos);
}

TEST_F(AMFBatchCallerTest, AThrowingCallbackLeavesTheOthersTheirs) {
    host.advance(2000);
    // The exception must stay inside the handling of this one call, so that B is still told its
    // result and the text of the exception reaches the log.
    ask("A", Value(), platform::Callback([](const Value&) { throw std::runtime_error("boom"); }));
    ask("B", Value(), ok("b"));
    host.advance(40);
    answer(reply("1", {entry(0), entry(0)}), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"b:ok"});
    EXPECT_NE(Log::logTraces().find("Error in calling the callbacks - \nboom"), std::string::npos);
}

TEST_F(AMFBatchCallerTest, ABatchRefusedWholeFailsItsCallsAndLaterCallsStillGo) {
    host.advance(2000);
    ask("A", Value(), ok("a"), fail("a"));
    host.advance(40);
    Value refused = reply("1", {});
    Value error = Value::object();
    error.set("message", "invalid session signature");
    // The error sits beside meta and response rather than in an entry, so it speaks for the whole
    // batch.
    refused.set("error", error);
    answer(refused, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"a:fail"});
    ASSERT_EQ(errors.size(), 1u);
    ask("B", Value(), ok("b"));
    // Batch 1 left at the last tick, so B needs the full 2000 ms before it can go.
    host.advance(2000);
    ASSERT_EQ(transport->sent().size(), 2u);
    answer(reply("2", {entry(0)}), 1);
    EXPECT_EQ(calls.back(), "b:ok");
}

TEST_F(AMFBatchCallerTest, ABatchUnansweredFor30SecondsFailsButTheCallerGoesOn) {
    host.advance(2000);
    ask("A", Value(), ok("a"), fail("a"));
    host.advance(40);
    ask("B", Value(), ok("b"), fail("b"));
    host.advance(2000);
    ASSERT_EQ(transport->sent().size(), 2u);
    answer(reply("2", {entry(0)}), 1);  // answered in time
    // B took 2000 ms to leave, so 28,000 more bring the age of A's batch to exactly 30,000. The
    // limit has to be exceeded, which happens on the next tick at 30,040.
    host.advance(30000 - 2000);
    EXPECT_EQ(calls, std::vector<std::string>{"b:ok"}) << "30000 ms exactly is still in time";
    host.advance(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:ok", "a:fail"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(caller->status(), AMFBatchCaller::STATUS_STOPPED);

    ask("C", Value(), ok("c"));
    // The last batch left more than 2000 ms ago, so one tick is enough. The number goes on to 3
    // although batch 1 failed.
    host.advance(40);
    ASSERT_EQ(transport->sent().size(), 3u);
    EXPECT_EQ(envelope(2).get("meta").get("comm_sig").toString(), "3");
}

TEST_F(AMFBatchCallerTest, ALostTransportFailsTheBatchesItLost) {
    host.advance(2000);
    ask("A", Value(), ok("a"), fail("a"));
    host.advance(40);
    // After each of the first three failures the connection waits longer, 2, 4 and then 6 seconds,
    // before sending again. The callbacks must stay silent until the fourth failure.
    for (int delay : {2000, 4000, 6000}) {
        transport->fail(platform::net::RemotingTransport::Failure::Io);
        host.advance(delay);
    }
    EXPECT_TRUE(calls.empty()) << "the connection re-sends three times first";
    transport->fail(platform::net::RemotingTransport::Failure::Io);
    EXPECT_EQ(calls, std::vector<std::string>{"a:fail"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].get("message").toString(), "IO Error");
}

TEST_F(AMFBatchCallerTest, TheLogNeverShowsTheSignatureOrTheDeviceHash) {
    host.advance(2000);
    ask("User.get");
    host.advance(40);
    // Proves first that the sending was logged at all; without this the two checks below would
    // also pass on an empty log.
    EXPECT_NE(Log::logTraces().find("BatchService.action Sending :"), std::string::npos);
    EXPECT_EQ(Log::logTraces().find("secret-signature-0123"), std::string::npos);
    EXPECT_EQ(Log::logTraces().find("0123456789abcdef0123456789abcdef"), std::string::npos);
}

TEST_F(AMFBatchCallerTest, StopQueuesButSendsNothing) {
    caller->stop();
    ask("User.get");
    // Ten seconds would cover several batch intervals, so an empty list shows that nothing was
    // sent rather than that it was still waiting.
    host.advance(10000);
    EXPECT_TRUE(transport->sent().empty());
    EXPECT_EQ(caller->status(), AMFBatchCaller::STATUS_STOPPED);
}

}  // namespace
}  // namespace core::testing
