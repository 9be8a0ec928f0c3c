/*
 * Runs one socket as chains of asynchronous operations. Received bytes go through the framer,
 * which yields whole messages for the message handler, and each read starts the next. Outgoing
 * frames gather in one buffer while another is being written, and a single timer serves both time
 * limits. Peer errors, timeouts, overflow and the owner's own request all end in close(), which
 * reports the reason once.
 */
#include "platform/net/gameserver/FramedConnection.h"

#include <cstdlib>
#include <iostream>

namespace platform::net::gameserver {

// For the message size, 0 selects the framer's own maximum instead of leaving the bound out.
FramedConnection::FramedConnection(asio::ip::tcp::socket socket, Limits limits)
    : _socket(std::move(socket)),
      _limits(limits),
      _framer(limits.maxMessageBytes ? limits.maxMessageBytes : MessageFramer::MAX_MESSAGE_SIZE),
      _deadline(_socket.get_executor()),
      _lastMessage(SteadyClock::now()) {
    asio::error_code ignored;
    _socket.set_option(asio::ip::tcp::no_delay(true), ignored);
}

FramedConnection::~FramedConnection() {
    if constexpr (CONNECTIONS_CHECK_CLOSED) {
        if (_open) {
            std::clog << "[FramedConnection] ended while open\n";
            std::abort();
        }
    }
}

// The object must already be owned by a shared_ptr, because readMore() calls shared_from_this().
void FramedConnection::start(MessageHandler onMessage, CloseHandler onClose) {
    _onMessage = std::move(onMessage);
    _onClose = std::move(onClose);
    armDeadline();
    readMore();
}

// Idle time counts from the last whole message, not from this call, so a shorter limit may already
// be due.
void FramedConnection::setIdleTimeout(int ms) {
    _limits.idleTimeoutMs = ms;
    // The new deadline may be later than the wait in progress: set it afresh.
    _armedFor.reset();
    if (_open) armDeadline();
}

void FramedConnection::armDeadline() {
    std::optional<SteadyClock::time_point> due;
    if (_limits.idleTimeoutMs > 0) due = _lastMessage + std::chrono::milliseconds(_limits.idleTimeoutMs);
    if (_limits.partialTimeoutMs > 0 && _partialSince) {
        const auto partial = *_partialSince + std::chrono::milliseconds(_limits.partialTimeoutMs);
        if (!due || partial < *due) due = partial;
    }
    if (!due) {
        if (_armedFor) _deadline.cancel();
        _armedFor.reset();
        return;
    }
    // With the timer set for second 10, a deadline at 15 leaves it alone: it fires at 10, finds
    // nothing due and is set for 15. A deadline at 7 replaces the wait, and the old handler
    // returns on its error code.
    if (_armedFor && *_armedFor <= *due) return;
    _armedFor = due;
    _deadline.expires_at(*due);
    // Only a weak reference, so a waiting timer does not keep the connection alive.
    std::weak_ptr<FramedConnection> weak = weak_from_this();
    _deadline.async_wait([weak](const asio::error_code& ec) {
        auto self = weak.lock();
        if (!self || ec || !self->_open) return;
        self->_armedFor.reset();
        self->onDeadline();
    });
}

void FramedConnection::onDeadline() {
    const auto now = SteadyClock::now();
    if (_limits.partialTimeoutMs > 0 && _partialSince &&
        now >= *_partialSince + std::chrono::milliseconds(_limits.partialTimeoutMs)) {
        close("a message still half-sent after " + std::to_string(_limits.partialTimeoutMs) + " ms");
        return;
    }
    if (_limits.idleTimeoutMs > 0 && now >= _lastMessage + std::chrono::milliseconds(_limits.idleTimeoutMs)) {
        close("no message for " + std::to_string(_limits.idleTimeoutMs) + " ms");
        return;
    }
    armDeadline();
}

// The handler holds a strong reference, which keeps the object and its read buffer alive until the
// read ends.
void FramedConnection::readMore() {
    auto self = shared_from_this();
    _socket.async_read_some(asio::buffer(_readBuffer), [self](const asio::error_code& ec, std::size_t size) {
        if (!self->_open) return;
        if (ec) {
            self->close(ec == asio::error::eof ? "closed by peer" : ec.message());
            return;
        }
        if (!self->_framer.feed(std::string_view(self->_readBuffer.data(), size))) {
            self->close(self->_framer.error());
            return;
        }
        bool whole = false;
        // One read can complete several messages. A handler may close the connection, so _open is
        // checked before each, and the rest stay undelivered.
        while (self->_open) {
            auto message = self->_framer.next();
            if (!message) {
                if (!self->_framer.error().empty()) self->close(self->_framer.error());
                break;
            }
            whole = true;
            if (self->_onMessage) self->_onMessage(*message);
        }
        if (!self->_open) return;
        const bool hadPartial = self->_partialSince.has_value();
        if (whole) self->_lastMessage = SteadyClock::now();
        // Bytes left after a whole message begin a new one, so its clock starts now. Further
        // pieces of the same message leave the clock alone, so a slow trickle cannot extend the
        // time.
        if (self->_framer.pending() == 0)
            self->_partialSince.reset();
        else if (whole || !hadPartial)
            self->_partialSince = SteadyClock::now();
        if (whole || hadPartial != self->_partialSince.has_value()) self->armDeadline();
        self->readMore();
    });
}

void FramedConnection::send(const std::string& message) {
    // Once closeAfterWrites() is waiting, new messages are dropped, so the queue can drain.
    if (!_open || !_pendingCloseReason.empty()) return;
    // The extra byte is the frame's NUL. The count covers both buffers, as it falls only when a
    // write ends.
    _queuedBytes += message.size() + 1;
    if (_limits.maxQueuedBytes > 0 && _queuedBytes > _limits.maxQueuedBytes) {
        close("the peer reads too slowly: over " + std::to_string(_limits.maxQueuedBytes) + " bytes unsent");
        return;
    }
    MessageFramer::appendFrame(_queued, message);
    // The write starts once the current handlers are done, so that what they send goes together.
    if (_writing || _flushPosted) return;
    _flushPosted = true;
    auto self = shared_from_this();
    asio::post(_socket.get_executor(), [self] {
        self->_flushPosted = false;
        if (self->_open) self->writeMore();
    });
}

void FramedConnection::writeMore() {
    if (_writing || _queued.empty()) return;
    _writing = true;
    // Everything queued leaves in one write: a burst of messages costs one system call.
    _outgoing.swap(_queued);
    // The swap put the previous write's bytes here; clearing drops them but keeps the capacity.
    _queued.clear();
    auto self = shared_from_this();
    asio::async_write(_socket, asio::buffer(_outgoing), [self](const asio::error_code& ec, std::size_t written) {
        self->_writing = false;
        // close() may have zeroed the count during the write, and a plain subtraction would then
        // wrap.
        self->_queuedBytes -= std::min(self->_queuedBytes, written);
        // A rare large burst does not stay held by every connection that once wrote one.
        if (self->_outgoing.capacity() > KEPT_BUFFER_BYTES) std::string().swap(self->_outgoing);
        if (!self->_open) {
            std::string().swap(self->_outgoing);
            return;
        }
        if (ec) {
            self->close(ec.message());
            return;
        }
        if (self->_queued.empty() && !self->_pendingCloseReason.empty())
            self->close(self->_pendingCloseReason);
        else
            self->writeMore();
    });
}

void FramedConnection::closeAfterWrites(const std::string& reason) {
    if (!_open) return;
    if (_queued.empty() && !_writing && !_flushPosted) {
        close(reason);
        return;
    }
    // An empty reason stands for no close pending, so the reason given must not be empty.
    _pendingCloseReason = reason;
}

void FramedConnection::close(const std::string& reason) {
    if (!_open) return;
    // Cleared first, so that a nested close() returns at once and the handler runs only once.
    _open = false;
    asio::error_code ignored;
    _socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
    _deadline.cancel();
    // What was waiting to be written goes back now, not when the last handler lets go.
    std::string().swap(_queued);
    // A write in progress still reads from _outgoing, so its handler frees the buffer later.
    if (!_writing) std::string().swap(_outgoing);
    _queuedBytes = 0;
    auto onClose = std::move(_onClose);
    _onMessage = nullptr;
    if (onClose) onClose(reason);
}

}  // namespace platform::net::gameserver
