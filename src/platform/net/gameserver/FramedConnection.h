#pragma once

#include "platform/net/gameserver/MessageFramer.h"

#include <asio.hpp>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace platform::net::gameserver {

// One TCP connection that carries NUL-framed messages. All work happens in handlers of the socket's
// io_context, so it never blocks: the client polls that context from the host loop, the server
// runs it on its own thread.
class FramedConnection : public std::enable_shared_from_this<FramedConnection> {
public:
    using MessageHandler = std::function<void(const std::string& message)>;
    using CloseHandler = std::function<void(const std::string& reason)>;

    explicit FramedConnection(asio::ip::tcp::socket socket);

    // Starts reading; onMessage gets each complete message, onClose the reason once it ends.
    void start(MessageHandler onMessage, CloseHandler onClose);
    void send(const std::string& message);
    // Ends the connection at once; the close handler hears the reason (unless it was already closed).
    void close(const std::string& reason);
    // Ends the connection once everything queued has been written.
    void closeAfterWrites(const std::string& reason);
    bool isOpen() const { return _open; }

private:
    void readMore();
    void writeMore();

    asio::ip::tcp::socket _socket;
    MessageFramer _framer;
    std::array<char, 16384> _readBuffer{};
    std::deque<std::string> _writeQueue;
    // The frames of the write in progress.
    std::string _outgoing;
    bool _writing = false;
    bool _flushPosted = false;
    bool _open = true;
    std::string _pendingCloseReason;
    MessageHandler _onMessage;
    CloseHandler _onClose;
};

}  // namespace platform::net::gameserver
