/*
 * Keeps a list of pretend playbacks, each with the time at which it is due to end. play() reckons
 * that time from the clock last seen by update(), and update() moves the clock on, drops what is
 * over and runs the end notices.
 */
#include "platform/sound/SilentSoundBackend.h"

#include <algorithm>

namespace platform::sound {

class SilentSoundBackend::Channel : public SoundChannel {
public:
    Channel(double endMs, double volume) : endMs_(endMs) { volume_ = volume; }
    void stop() override { playing_ = false; }
    void setVolume(double volume) override { volume_ = volume; }
    void finish() { ended(); }

    double endMs_;
};

SoundChannelPtr SilentSoundBackend::play(const SoundPtr& sound, int plays, double volume) {
    if (!sound) return nullptr;
    double length = sound->durationMs() * std::max(1, plays);
    // With the clock at 1000, a 500 ms sound played 3 times ends at 2500.
    auto channel = std::make_shared<Channel>(nowMs_ + length, volume);
    channels_.push_back(channel);
    return channel;
}

void SilentSoundBackend::update(double nowMs) {
    nowMs_ = std::max(nowMs_, nowMs);
    // Handlers may call play(), which grows channels_, so they run from this separate list.
    std::vector<std::shared_ptr<Channel>> due;
    for (const auto& channel : channels_) {
        if (channel->playing() && channel->endMs_ <= nowMs_) due.push_back(channel);
    }
    channels_.erase(std::remove_if(channels_.begin(), channels_.end(),
                                   [&](const auto& c) { return !c->playing() || c->endMs_ <= nowMs_; }),
                    channels_.end());
    for (const auto& channel : due) {
        // An earlier handler in this round may have stopped this channel.
        if (channel->playing()) channel->finish();
    }
}

}  // namespace platform::sound
