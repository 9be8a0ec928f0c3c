#pragma once

#include <vector>

#include "platform/sound/SoundBackend.h"

namespace platform::sound {

// Plays nothing but ends every sound when its time is up by the clock given to update(), so
// that sequences of sounds run as they would with a sound card.
class SilentSoundBackend : public SoundBackend {
public:
    SoundChannelPtr play(const SoundPtr& sound, int plays, double volume) override;
    void update(double nowMs) override;

private:
    class Channel;

    double nowMs_ = 0;
    std::vector<std::shared_ptr<Channel>> channels_;
};

}  // namespace platform::sound
