/*
 * Carries a sound id across the bus, together with an optional callback, data for that callback
 * and a sound type. These travel as typed members of the event, not as an event payload.
 */
#pragma once

#include <string>

#include "core/events/GameEvent.h"
#include "platform/value/Callback.h"

namespace core {

// Plays a sound of the settings document by its id.
class SoundPlayEvent : public GameEvent {
public:
    static constexpr const char* PLAY = "SoundPlayEvent.play";

    // An empty soundType, which is also the default, becomes "sfxEnabled"; any other text is kept
    // as given, so soundType() is not empty after construction.
    explicit SoundPlayEvent(std::string id, platform::Callback callback = {},
                            platform::Value callbackData = platform::Value(nullptr), std::string soundType = "")
        : GameEvent(PLAY),
          _id(std::move(id)),
          _callback(std::move(callback)),
          _callbackData(std::move(callbackData)),
          _soundType(soundType.empty() ? "sfxEnabled" : std::move(soundType)) {}

    const std::string& id() const { return _id; }
    const platform::Callback& callback() const { return _callback; }
    const platform::Value& callbackData() const { return _callbackData; }
    const std::string& soundType() const { return _soundType; }

private:
    std::string _id;
    platform::Callback _callback;
    platform::Value _callbackData;
    std::string _soundType;
};

}  // namespace core
