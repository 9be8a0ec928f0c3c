#pragma once

#include "core/events/GameEvent.h"
#include "platform/value/Callback.h"

namespace core {

// Asks for the injector: GetInjectorCommand calls the callback with it inside the dispatch.
class GetInjectorEvent : public GameEvent {
public:
    // The string says Injected, the class says Injector.
    static constexpr const char* GET = "GetInjectedEvent.get";

    explicit GetInjectorEvent(platform::Callback callback) : GameEvent(GET), _callback(std::move(callback)) {}

    const platform::Callback& callback() const { return _callback; }

private:
    platform::Callback _callback;
};

}  // namespace core
