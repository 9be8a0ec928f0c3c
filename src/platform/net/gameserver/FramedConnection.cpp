#include "platform/net/gameserver/FramedConnection.h"

namespace platform::net::gameserver {

FramedConnection::FramedConnection(asio::ip::tcp::socket socket) : _socket(std::move(socket)) {
    asio::error_code ignored;
    _socket.set_option(asio::ip::tcp::no_delay(true), ignored);
}

void FramedConnection::start(MessageHandler onMessage, CloseHandler onClose) {
    _onMessage = std::move(onMessage);
    _onClose = std::move(onClose);
    readMore();
}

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
        while (self->_open) {
            auto message = self->_framer.next();
            if (!message) {
                if (!self->_framer.error().empty()) self->close(self->_framer.error());
                break;
            }
            if (self->_onMessage) self->_onMessage(*message);
        }
        if (self->_open) self->readMore();
    });
}

void FramedConnection::send(const std::string& message) {
    if (!_open || !_pendingCloseReason.empty()) return;
    _writeQueue.push_back(MessageFramer::frame(message));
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
    if (_writing || _writeQueue.empty()) return;
    _writing = true;
    // Everything queued leaves in one write: a burst of messages costs one system call.
    _outgoing.clear();
    for (const auto& frame : _writeQueue)
        _outgoing += frame;
    _writeQueue.clear();
    auto self = shared_from_this();
    asio::async_write(_socket, asio::buffer(_outgoing), [self](const asio::error_code& ec, std::size_t) {
        self->_writing = false;
        if (!self->_open) return;
        if (ec) {
            self->close(ec.message());
            return;
        }
        if (self->_writeQueue.empty() && !self->_pendingCloseReason.empty())
            self->close(self->_pendingCloseReason);
        else
            self->writeMore();
    });
}

void FramedConnection::closeAfterWrites(const std::string& reason) {
    if (!_open) return;
    if (_writeQueue.empty() && !_writing && !_flushPosted) {
        close(reason);
        return;
    }
    _pendingCloseReason = reason;
}

void FramedConnection::close(const std::string& reason) {
    if (!_open) return;
    _open = false;
    asio::error_code ignored;
    _socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    _socket.close(ignored);
    _writeQueue.clear();
    auto onClose = std::move(_onClose);
    _onMessage = nullptr;
    if (onClose) onClose(reason);
}

}  // namespace platform::net::gameserver
