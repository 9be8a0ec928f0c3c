#pragma once

#include <map>
#include <memory>

#include "platform/sound/SoundBackend.h"

namespace platform::sound {

// Plays through SDL_mixer. The mixer reports finished channels on its audio thread; they are
// queued there and their end notices run from update() on the loop's thread.
class MixerSoundBackend : public SoundBackend {
public:
    MixerSoundBackend();
    ~MixerSoundBackend() override;

    SoundChannelPtr play(const SoundPtr& sound, int plays, double volume) override;
    void update(double nowMs) override;

private:
    class Channel;

    std::map<int, std::shared_ptr<Channel>> channels_;
};

}  // namespace platform::sound
