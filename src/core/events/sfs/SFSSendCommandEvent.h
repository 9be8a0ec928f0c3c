#pragma once

#include "core/events/GameEvent.h"

namespace core {

// The request to send one extension message: the code and its parameter object.
class SFSSendCommandEvent : public GameEvent {
public:
    static constexpr const char* SEND = "SmartFoxSendCommandEvent.send";

    explicit SFSSendCommandEvent(std::string command, const platform::Value& params = platform::Value(nullptr))
        : GameEvent(SEND, params),
          _command(std::move(command)) {}

    const std::string& command() const { return _command; }
    const platform::Value& params() const { return eventData()->data(); }

private:
    std::string _command;
};

}  // namespace core
