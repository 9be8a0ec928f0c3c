#pragma once

#include <string>
#include <utility>

#include "platform/events/Event.h"
#include "platform/value/Value.h"

namespace platform::net {

// The notices of a remoting connection. A status notice carries an info object with "code",
// "level" and "description"; the error notices carry their text.
class NetConnectionEvent : public events::Event {
public:
    static constexpr const char* NET_STATUS = "netStatus";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";
    static constexpr const char* ASYNC_ERROR = "asyncError";

    NetConnectionEvent(std::string type, std::string text, Value info = Value())
        : Event(std::move(type)),
          text_(std::move(text)),
          info_(std::move(info)) {}

    const std::string& text() const { return text_; }
    const Value& info() const { return info_; }

private:
    std::string text_;
    Value info_;
};

}  // namespace platform::net
