#pragma once

#include <memory>

#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace platform::sound {

// Where sounds play. The host calls update() with its clock's time on every tick; channel end
// notices run from there.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // Plays the sound `plays` times in a row (at least once); null when no channel is free.
    virtual SoundChannelPtr play(const SoundPtr& sound, int plays, double volume) = 0;
    virtual void update(double nowMs) = 0;

    // The application's backend: the installed one, else a silent one.
    static SoundBackend& current();
    static void install(std::shared_ptr<SoundBackend> backend);
};

}  // namespace platform::sound
