#include "platform/net/gameserver/FramedConnection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using platform::net::gameserver::FramedConnection;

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
