#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net::gameserver {

// Splits a byte stream into NUL-terminated messages and refuses anything a peer should never send:
// an oversized message, or one that is neither XML nor JSON text.
class MessageFramer {
public:
    static constexpr std::size_t MAX_MESSAGE_SIZE = 1024 * 1024;

    explicit MessageFramer(std::size_t maxMessageSize = MAX_MESSAGE_SIZE) : _maxMessageSize(maxMessageSize) {}

    // Appends received bytes; false once the stream is unusable (see error()).
    bool feed(std::string_view bytes);

    // The next complete message, if any; an empty result with a set error() means the stream broke.
    std::optional<std::string> next();

    const std::string& error() const { return _error; }
    // Bytes of a message received in part.
    std::size_t pending() const { return _buffer.size(); }

    // Wraps one outgoing message in the frame.
    static std::string frame(std::string_view message);
    // Adds one outgoing message, framed, to the end of out.
    static void appendFrame(std::string& out, std::string_view message);

private:
    std::size_t _maxMessageSize;
    std::string _buffer;
    std::size_t _scanFrom = 0;
    std::string _error;
};

}  // namespace platform::net::gameserver
