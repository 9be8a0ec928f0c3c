/*
 * Drives an AMFConnection through its success, fault and transport-failure paths with no network
 * and no real waiting. Calls go out through a fake transport that records every POST; a test then
 * answers or fails them by hand and moves a virtual clock to reach the resend times. Outcomes come
 * back through the two callbacks given to the connection, which append to the results and failures
 * vectors. Tests read the sent packets by index, so a resend shows up as a further entry holding
 * the same argument.
 */
#include "core/services/amf/AMFConnection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/VirtualClock.h"
#include "platform/net/amf/AmfPacket.h"
#include "support/FakeRemotingTransport.h"

namespace core {
namespace {

using platform::Value;
using platform::net::AmfPacket;
using Failure = platform::net::RemotingTransport::Failure;

// One failure report, flattened for comparison: the reported object is kept as its string form,
// and lost holds the arguments of the calls that were given up.
struct Reported {
    std::string obj;
    std::string msg;
    std::vector<Value> lost;
};

// The Open base provides the key that connect, call and forget take as their first argument.
class AMFConnectionTest : public ::testing::Test, protected nsTorvikAmf::Open {
protected:
    // Builds an encoded response with a single message. The target is the response URI of the call
    // being answered plus "/onResult" or "/onStatus", and that suffix decides whether the
    // connection sees a result or a fault.
    std::vector<std::uint8_t> reply(const std::string& target, Value body) {
        AmfPacket packet;
        packet.messages.push_back({target, "null", std::move(body)});
        return packet.encode();
    }
    // The argument of the n-th POST (0-based).
    Value sentArgument(std::size_t n) {
        // The message body is a list of arguments, so the one parameter of call sits at index 0. A
        // body that cannot be decoded yields an undefined Value, while an index past the last POST
        // throws from at().
        auto packet = AmfPacket::decode(transport->sent().at(n).body);
        return packet ? packet->messages.at(0).body.at(0) : Value();
    }
    std::string sentResponseUri(std::size_t n) {
        return AmfPacket::decode(transport->sent().at(n).body)->messages.at(0).response;
    }
    void call(const Value& param) { connection.call(nsTorvikAmfKey(), "Process.action", param); }

    // Declaration order matters from here on: the connection is built last because its initializer
    // copies the transport pointer, and it is destroyed first, while the vectors its callbacks
    // write to still exist.
    platform::host::Host host{std::make_unique<platform::host::VirtualClock>()};
    std::shared_ptr<testsupport::FakeRemotingTransport> transport =
        std::make_shared<testsupport::FakeRemotingTransport>();
    std::vector<Value> results;
    std::vector<Reported> failures;
    AMFConnection connection{[this](const Value& r) { results.push_back(r); },
                             [this](const Value& obj, const std::string& msg, const std::vector<Value>& lost) {
                                 failures.push_back({obj.toString(), msg, lost});
                             },
                             transport};
};

// One original send plus three resends makes four POSTs; the fourth failure in a row is the one
// that reaches the failure callback, together with the lost argument.
TEST_F(AMFConnectionTest, StatusNoticesResendAfterTwoFourAndSixSecondsThenReport) {
    connection.connect(nsTorvikAmfKey(), "http://gw/a");
    call(Value("batch"));
    ASSERT_EQ(transport->sent().size(), 1u);
    std::int64_t delays[] = {2000, 4000, 6000};
    for (std::size_t i = 0; i < 3; ++i) {
        transport->fail(Failure::HttpStatus);
        // Stopping 1 ms short and then adding the last one pins the delay exactly. In the first
        // round the clock stands at 1999 ms with one POST sent, and at 2000 ms there are two.
        host.advance(delays[i] - 1);
        EXPECT_EQ(transport->sent().size(), i + 1) << "not before " << delays[i] << " ms";
        host.advance(1);
        ASSERT_EQ(transport->sent().size(), i + 2);
        EXPECT_EQ(sentArgument(i + 1).toString(), "batch");
        EXPECT_EQ(transport->sent().back().url, "http://gw/a");
    }
    EXPECT_TRUE(failures.empty());
    transport->fail(Failure::HttpStatus);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].msg, AMFConnection::MSG_STATUS);
    ASSERT_EQ(failures[0].lost.size(), 1u);
    EXPECT_EQ(failures[0].lost[0].toString(), "batch");
    host.advance(60000);
    EXPECT_EQ(transport->sent().size(), 4u) << "nothing is re-sent after the report";
}

TEST_F(AMFConnectionTest, NoticeKindsGiveTheirMessages) {
    struct Case {
        Failure failure;
        const char* msg;
    };
    for (auto c : {Case{Failure::Io, AMFConnection::MSG_IO}, Case{Failure::Security, AMFConnection::MSG_SECURITY}}) {
        failures.clear();
        connection.connect(nsTorvikAmfKey(), "http://gw");
        call(Value(1));
        // Four failures use up the first send and its three resends. Each 10000 ms step is longer
        // than the longest delay of 6000 ms, so the next resend is already out when the following
        // failure comes.
        for (int i = 0; i < 4; ++i) {
            transport->fail(c.failure);
            host.advance(10000);
        }
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].msg, c.msg);
    }
}

// A failure on one call affects the whole connection: the other open call is cancelled, and both
// go out again in their original order. Entries 0 and 1 are the first sends, entries 2 and 3 the
// resends.
TEST_F(AMFConnectionTest, EveryUnansweredCallIsKeptForTheResend) {
    connection.connect(nsTorvikAmfKey(), "http://gw");
    call(Value("first"));
    call(Value("second"));
    transport->fail(Failure::Io);
    EXPECT_EQ(transport->cancelled(), 1u) << "the closed connection drops the other call";
    host.advance(2000);
    ASSERT_EQ(transport->sent().size(), 4u);
    EXPECT_EQ(sentArgument(2).toString(), "first");
    EXPECT_EQ(sentArgument(3).toString(), "second");
    // The response URI is read from the resent packet, so the answer matches the attempt that is
    // still open rather than the dropped one.
    transport->answerBody(reply(sentResponseUri(2) + "/onResult", Value("r1")));
    transport->answerBody(reply(sentResponseUri(3) + "/onResult", Value("r2")));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(connection.waitingForResponse());
}

TEST_F(AMFConnectionTest, ACallDuringAPendingResendGoesWithIt) {
    connection.connect(nsTorvikAmfKey(), "http://gw");
    call(Value("first"));
    transport->fail(Failure::Io);
    call(Value("late"));
    // While a resend is pending, a new call is held back instead of being posted, which keeps it
    // behind the older one: the count stays at 1 and jumps to 3 when the two seconds are over.
    EXPECT_EQ(transport->sent().size(), 1u);
    host.advance(2000);
    ASSERT_EQ(transport->sent().size(), 3u);
    EXPECT_EQ(sentArgument(1).toString(), "first");
    EXPECT_EQ(sentArgument(2).toString(), "late");
}

TEST_F(AMFConnectionTest, AFaultIsReportedAtOnceAndNotResent) {
    connection.connect(nsTorvikAmfKey(), "http://gw");
    call(Value("x"));
    // The first call of a new connection has the response URI "/1", so the target can be written
    // out here.
    transport->answerBody(reply("/1/onStatus", Value("denied")));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].msg, AMFConnection::MSG_FAULT);
    EXPECT_EQ(failures[0].obj, "denied");
    ASSERT_EQ(failures[0].lost.size(), 1u);
    // 20 seconds is more than the 2 + 4 + 6 seconds of all resend delays together, so a wrongly
    // scheduled resend would show up.
    host.advance(20000);
    EXPECT_EQ(transport->sent().size(), 1u);
}

TEST_F(AMFConnectionTest, AResultResetsTheCounter) {
    connection.connect(nsTorvikAmfKey(), "http://gw");
    call(Value("a"));
    transport->fail(Failure::Io);
    host.advance(2000);
    transport->answerBody(reply(sentResponseUri(1) + "/onResult", Value("ok")));
    EXPECT_EQ(connection.retryCounter(), 0);
    call(Value("b"));
    transport->fail(Failure::Io);
    // With the counter back at 0, the failure of "b" waits 2 seconds again; a counter left at 1
    // would make it 4. The POSTs by then are "a", its resend and "b".
    host.advance(1999);
    EXPECT_EQ(transport->sent().size(), 3u);
    host.advance(1);
    EXPECT_EQ(transport->sent().size(), 4u);
}

TEST_F(AMFConnectionTest, ANoticeWithNoCallWaitingClosesAndTheNextCallLeavesTwoSecondsLater) {
    connection.connect(nsTorvikAmfKey(), "http://gw");
    Value stale = Value::array({"stale"});
    call(stale);
    // Forgetting the call leaves nothing to resend or report, so the failure only closes the
    // connection. The two-second pause still applies to whatever is called next.
    connection.forget(nsTorvikAmfKey(), stale);
    transport->fail(Failure::Io);
    EXPECT_FALSE(connection.connected());
    EXPECT_TRUE(failures.empty());
    call(Value("next"));
    host.advance(1999);
    EXPECT_EQ(transport->sent().size(), 1u);
    host.advance(1);
    ASSERT_EQ(transport->sent().size(), 2u);
    EXPECT_EQ(sentArgument(1).toString(), "next");
}

TEST_F(AMFConnectionTest, ConnectKeepsTheFirstGateway) {
    connection.connect(nsTorvikAmfKey(), "http://first");
    connection.connect(nsTorvikAmfKey(), "http://other");
    call(Value(1));
    EXPECT_EQ(transport->sent().back().url, "http://other");
    connection.connect(nsTorvikAmfKey());
    call(Value(2));
    EXPECT_EQ(transport->sent().back().url, "http://first");
}

}  // namespace
}  // namespace core
