/*
 * Starts each sound on an SDL_mixer channel and files its handle in channels_ under the mixer's
 * channel number. The mixer's callback only queues that number under finishedMutex; update() swaps
 * the queue out, drops the entries and runs the end notices. Nothing but that queue is locked, so
 * play(), update() and the handles' methods belong on one thread.
 */
#include "platform/sound/MixerSoundBackend.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/sound/AudioDevice.h"

namespace platform::sound {

namespace {

std::mutex finishedMutex;
std::vector<int> finishedChannels;

// Mix_HaltChannel also calls this, on the halting thread, so finishedMutex must not be held while
// a channel is stopped.
void onChannelFinished(int channel) {
    std::lock_guard<std::mutex> lock(finishedMutex);
    finishedChannels.push_back(channel);
}

// 0.5 becomes 64 of the mixer's 128 steps; 1.7 is clamped to 128.
int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

class MixerSoundBackend::Channel : public SoundChannel {
public:
    Channel(int number, SoundPtr sound, double volume) : number_(number), sound_(std::move(sound)) { volume_ = volume; }
    void stop() override {
        // Once this sound has ended, its number may belong to another one, which an old handle
        // must not halt.
        if (!playing_) return;
        playing_ = false;
        Mix_HaltChannel(number_);
    }
    void setVolume(double volume) override {
        volume_ = volume;
        if (playing_) Mix_Volume(number_, mixerVolume(volume));
    }
    void finish() { ended(); }

private:
    int number_;
    SoundPtr sound_;  // keeps the samples alive while the mixer reads them
};

MixerSoundBackend::MixerSoundBackend() {
    if (AudioDevice::open()) {
        Mix_AllocateChannels(32);
        Mix_ChannelFinished(onChannelFinished);
    }
}

MixerSoundBackend::~MixerSoundBackend() {
    // Unhooked first, so the halts below queue nothing.
    Mix_ChannelFinished(nullptr);
    for (auto& [number, channel] : channels_)
        channel->stop();
}

SoundChannelPtr MixerSoundBackend::play(const SoundPtr& sound, int plays, double volume) {
    if (!sound || !sound->chunk() || !AudioDevice::open()) return nullptr;
    // The mixer counts repeats after the first play: 3 plays pass 2, and 0 or less passes 0.
    int number = Mix_PlayChannel(-1, sound->chunk(), std::max(1, plays) - 1);
    if (number < 0) {
        // An argument of -1 only asks for the count, so 32 busy channels grow to 64.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        number = Mix_PlayChannel(-1, sound->chunk(), std::max(1, plays) - 1);
        if (number < 0) return nullptr;
    }
    Mix_Volume(number, mixerVolume(volume));
    auto channel = std::make_shared<Channel>(number, sound, volume);
    channels_[number] = channel;
    return channel;
}

void MixerSoundBackend::update(double) {
    std::vector<int> finished;
    {
        std::lock_guard<std::mutex> lock(finishedMutex);
        finished.swap(finishedChannels);
    }
    for (int number : finished) {
        auto it = channels_.find(number);
        // A notice for a halted channel that has since been given to a new sound is stale.
        if (it == channels_.end() || Mix_Playing(number)) continue;
        auto channel = it->second;
        // Erased before the notice, because its handler may call play() and be given the same
        // number.
        channels_.erase(it);
        if (channel->playing()) channel->finish();
    }
}

}  // namespace platform::sound
