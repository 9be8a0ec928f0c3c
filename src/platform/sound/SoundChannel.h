#pragma once

#include <functional>
#include <memory>

namespace platform::sound {

// One playback of a sound. The end notice runs once, from the backend's update(), when every
// requested play has finished; a stopped channel gives no notice.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;  // 0..1
    double volume() const { return volume_; }
    bool playing() const { return playing_; }
    void onEnd(std::function<void()> handler) { onEnd_ = std::move(handler); }

protected:
    void ended() {
        playing_ = false;
        if (auto handler = std::move(onEnd_)) handler();
    }

    double volume_ = 1;
    bool playing_ = true;
    std::function<void()> onEnd_;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

}  // namespace platform::sound
