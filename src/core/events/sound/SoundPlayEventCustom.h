/*
 * Carries a ready-made request object across the bus, with an optional callback and data for it.
 * The request goes to the base class as the event payload, while the callback and its data stay in
 * this class.
 */
#pragma once

#include <memory>

#include "core/events/GameEvent.h"
#include "core/events/sound/EventVOSoundPlayCustom.h"
#include "platform/value/Callback.h"

namespace core {

// Plays a sound file by URL; the payload is the request.
class SoundPlayEventCustom : public GameEvent {
public:
    static constexpr const char* PLAY = "SoundPlayEventCustom.play";

    explicit SoundPlayEventCustom(std::shared_ptr<EventVOSoundPlayCustom> vo, platform::Callback callback = {},
                                  platform::Value callbackData = platform::Value(nullptr))
        : GameEvent(PLAY, std::move(vo)),
          _callback(std::move(callback)),
          _callbackData(std::move(callbackData)) {}

    // The request has no member of its own here; it is read back from the base class's payload in
    // its concrete type.
    std::shared_ptr<EventVOSoundPlayCustom> vo() const { return eventDataAs<EventVOSoundPlayCustom>(); }
    const platform::Callback& callback() const { return _callback; }
    const platform::Value& callbackData() const { return _callbackData; }

private:
    platform::Callback _callback;
    platform::Value _callbackData;
};

}  // namespace core
