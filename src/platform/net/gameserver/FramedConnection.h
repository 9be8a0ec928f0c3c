#pragma once

#include "platform/net/gameserver/MessageFramer.h"

#include <asio.hpp>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::net::gameserver {

// Ending a connection still open aborts in debug and sanitizer builds.
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
inline constexpr bool CONNECTIONS_CHECK_CLOSED = true;
#else
inline constexpr bool CONNECTIONS_CHECK_CLOSED = false;
#endif

// One TCP connection that carries NUL-framed messages. All work happens in handlers of the socket's
// io_context, so it never blocks: the client polls that context from the host loop, the server
// runs it on its own thread.
class FramedConnection : public std::enable_shared_from_this<FramedConnection> {
public:
    using MessageHandler = std::function<void(const std::string& message)>;
    using CloseHandler = std::function<void(const std::string& reason)>;

    // What a server holds for one peer; 0 leaves a bound out.
    struct Limits {
        std::size_t maxMessageBytes = MessageFramer::MAX_MESSAGE_SIZE;
        // Bytes waiting to be written: a peer that reads slower than it is sent to is dropped.
        std::size_t maxQueuedBytes = 0;
        // Time without a whole message from the peer, and time a message may take to arrive whole.
        int idleTimeoutMs = 0;
        int partialTimeoutMs = 0;
    };

    explicit FramedConnection(asio::ip::tcp::socket socket, Limits limits = unbounded());
    // Its owner closes it first, so that the close handler has run (see CONNECTIONS_CHECK_CLOSED).
    ~FramedConnection();
    static Limits unbounded() { return {}; }
    // On the socket's thread, e.g. a longer idle time once the peer has logged in.
    void setIdleTimeout(int ms);

    // Starts reading; onMessage gets each complete message, onClose the reason once it ends.
    void start(MessageHandler onMessage, CloseHandler onClose);
    void send(const std::string& message);
    // Ends the connection at once; the close handler hears the reason (unless it was already closed).
    void close(const std::string& reason);
    // Ends the connection once everything queued has been written.
    void closeAfterWrites(const std::string& reason);
    bool isOpen() const { return _open; }
    // Something queued or on its way out: its handlers still have to run.
    bool writing() const { return _writing || _flushPosted; }
    int nativeHandle() { return _socket.native_handle(); }

private:
    void readMore();
    void writeMore();
    // Sets the timer to the nearest of the idle and half-sent message deadlines, unless it is
    // already set sooner: a message only moves the idle deadline later, and the timer firing early
    // looks again, so a busy connection does not cancel and restart its wait for every message.
    void armDeadline();
    void onDeadline();

    using SteadyClock = std::chrono::steady_clock;
    static constexpr std::size_t KEPT_BUFFER_BYTES = 64u << 10;

    asio::ip::tcp::socket _socket;
    Limits _limits;
    MessageFramer _framer;
    asio::steady_timer _deadline;
    // When the timer's wait in progress ends; none while no wait is in progress.
    std::optional<SteadyClock::time_point> _armedFor;
    SteadyClock::time_point _lastMessage;
    // When the message received in part began; none while nothing is pending.
    std::optional<SteadyClock::time_point> _partialSince;
    std::size_t _queuedBytes = 0;
    std::array<char, 16384> _readBuffer{};
    // Frames waiting for the next write, one after another: a message costs no buffer of its own.
    std::string _queued;
    // The frames of the write in progress; the two buffers swap, so each keeps its room.
    std::string _outgoing;
    bool _writing = false;
    bool _flushPosted = false;
    bool _open = true;
    std::string _pendingCloseReason;
    MessageHandler _onMessage;
    CloseHandler _onClose;
};

}  // namespace platform::net::gameserver
