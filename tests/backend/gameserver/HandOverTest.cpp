#include "backend/gameserver/HandOver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A sending thread hands a room some work, then a write to a socket thread, then more work for the
// room that writes in turn: the room's write must reach the socket thread behind the first, even
// when the room runs the moment its batch arrives.
TEST(HandOver, WorkAfterWritesLeavesBehindTheWritesHandedOverBeforeIt) {
    asio::io_context sender, room, socket;
    backend::HandOver toSocket(sender.get_executor(), socket.get_executor());
    backend::HandOver toRoom(sender.get_executor(), room.get_executor(), backend::HandOver::Order::AfterWrites);
    std::vector<std::string> written;
    asio::post(sender, [&] { toRoom.add([] {}); });
    asio::post(sender, [&] { toSocket.add([&] { written.push_back("sender"); }); });
    asio::post(sender, [&] { toRoom.add([&] { asio::post(socket, [&] { written.push_back("room"); }); }); });
    // The room runs whatever has reached it after each handler of the sender.
    while (sender.run_one() > 0) {
        room.poll();
        room.restart();
    }
    socket.poll();
    EXPECT_EQ(written, (std::vector<std::string>{"sender", "room"}));
}

}  // namespace
