#include "platform/net/gameserver/FramedConnection.h"
#include "platform/net/gameserver/MessageFramer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

using namespace platform::net::gameserver;

namespace {

using Clock = std::chrono::steady_clock;

// A connection with an idle bound stays open while messages keep arriving, for several of its idle
// periods, and is closed by that bound once they stop.
TEST(FramedConnection, MessagesKeepItOpenPastItsIdleDeadlineUntilTheyStop) {
    // Long enough that a loaded machine's pauses between two messages stay well inside it.
    constexpr int kIdleMs = 1500;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), 0});
    asio::ip::tcp::socket peer(io);
    peer.connect(acceptor.local_endpoint());
    FramedConnection::Limits limits;
    limits.idleTimeoutMs = kIdleMs;
    auto connection = std::make_shared<FramedConnection>(acceptor.accept(), limits);
    int received = 0;
    Clock::time_point lastReceived = Clock::now();
    std::string closeReason;
    connection->start(
        [&](const std::string&) {
            ++received;
            lastReceived = Clock::now();
        },
        [&](const std::string& reason) { closeReason = reason; });

    // Sends a message whenever the last one has arrived, until they span three idle periods.
    const auto began = Clock::now();
    const std::string frame = MessageFramer::frame("<msg t='sys'><body action='ping'></body></msg>");
    int sent = 0;
    while (connection->isOpen() && lastReceived - began < std::chrono::milliseconds(3 * kIdleMs)) {
        if (received == sent) {
            asio::write(peer, asio::buffer(frame));
            ++sent;
        }
        io.run_one_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(connection->isOpen()) << closeReason;
    EXPECT_GT(received, 3);

    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (connection->isOpen() && Clock::now() < deadline)
        io.run_one_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(connection->isOpen());
    EXPECT_EQ(closeReason, "no message for " + std::to_string(kIdleMs) + " ms");
    EXPECT_GE(Clock::now() - lastReceived, std::chrono::milliseconds(kIdleMs));
}

TEST(FramedConnection, EndsOnceClosedAndEndingAnOpenOneIsAFault) {
    asio::io_context io;
    auto closed = std::make_shared<FramedConnection>(asio::ip::tcp::socket(io));
    std::string reason;
    closed->start([](const std::string&) {}, [&reason](const std::string& why) { reason = why; });
    closed->close("done");
    EXPECT_EQ(reason, "done");
    EXPECT_FALSE(closed->isOpen());
    closed.reset();
    io.run();

    if (!platform::net::gameserver::CONNECTIONS_CHECK_CLOSED) GTEST_SKIP() << "checked in debug and sanitizer builds";
    EXPECT_DEATH(std::make_shared<FramedConnection>(asio::ip::tcp::socket(io)).reset(), "ended while open");
}

}  // namespace
