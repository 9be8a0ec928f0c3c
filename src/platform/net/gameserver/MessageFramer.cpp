/*
 * Received bytes gather in one buffer through feed(), and next() cuts them at NUL bytes, one
 * message per call. The first violation is kept as the error and empties the buffer, after which
 * both refuse further work.
 */
#include "platform/net/gameserver/MessageFramer.h"

namespace platform::net::gameserver {

bool MessageFramer::feed(std::string_view bytes) {
    if (!_error.empty()) return false;
    _buffer.append(bytes);
    if (_buffer.find('\0', _scanFrom) == std::string::npos && _buffer.size() > _maxMessageSize) {
        _error = "message over " + std::to_string(_maxMessageSize) + " bytes";
        _buffer.clear();
        return false;
    }
    return true;
}

std::optional<std::string> MessageFramer::next() {
    if (!_error.empty()) return std::nullopt;
    const auto end = _buffer.find('\0', _scanFrom);
    if (end == std::string::npos) {
        // No NUL so far, so the next search starts at the new data instead of rescanning a long
        // partial message.
        _scanFrom = _buffer.size();
        return std::nullopt;
    }
    // feed() lets a large buffer pass once it holds a NUL, so the length is checked here too;
    // exactly the maximum is accepted.
    if (end > _maxMessageSize) {
        _error = "message over " + std::to_string(_maxMessageSize) + " bytes";
        _buffer.clear();
        return std::nullopt;
    }
    std::string message = _buffer.substr(0, end);
    _buffer.erase(0, end + 1);
    _scanFrom = 0;
    if (message.empty() || (message.front() != '<' && message.front() != '{')) {
        _error = "message is neither XML nor JSON";
        _buffer.clear();
        return std::nullopt;
    }
    return message;
}

std::string MessageFramer::frame(std::string_view message) {
    std::string framed;
    appendFrame(framed, message);
    return framed;
}

void MessageFramer::appendFrame(std::string& out, std::string_view message) {
    out.append(message);
    out.push_back('\0');
}

}  // namespace platform::net::gameserver
