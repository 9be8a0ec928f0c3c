#pragma once

#include <functional>
#include <string>

#include "core/interfaces/ICleanable.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/value/Callback.h"

namespace core {

// One requested sound: its record, its end callback, and once its file has arrived its decoded
// sound and the channel it plays on.
class SoundObject : public ICleanable {
public:
    SoundObject(platform::Value record, std::string type, platform::Callback callback, platform::Value callbackData);

    unsigned id() const { return _id; }
    const std::string& type() const { return _type; }
    const platform::Value& record() const { return _record; }
    const platform::Callback& callback() const { return _callback; }
    const platform::Value& callbackData() const { return _callbackData; }
    double volume() const { return _volume; }
    int loop() const { return _loop; }
    bool isCleaned() const { return _cleaned; }
    bool hasChannel() const { return _channel != nullptr; }
    double channelVolume() const { return _channel ? _channel->volume() : 0; }

    // The manager's end notice, and the volume rule it applies.
    void onEnd(std::function<void(SoundObject&)> handler) { _onEnd = std::move(handler); }
    void setVolumeSource(std::function<double(const SoundObject&)> source) { _volumeSource = std::move(source); }

    // The file arrived: keep it and start, unless cleaned up meanwhile.
    void arrived(const platform::sound::SoundPtr& sound);
    // The file could not be had: the sound ends at once.
    void failed();
    // Plays from the start (stopping any current channel).
    void play();
    void applyVolume();
    void cleanUp() override;
    // A channel may outlive its sound: it must not tell a sound that is gone.
    ~SoundObject();

private:
    void channelEnded();
    void ended();

    unsigned _id;
    std::string _type;
    platform::Value _record;
    platform::Callback _callback;
    platform::Value _callbackData;
    double _volume;
    int _loop;
    platform::sound::SoundPtr _sound;
    platform::sound::SoundChannelPtr _channel;
    std::function<void(SoundObject&)> _onEnd;
    std::function<double(const SoundObject&)> _volumeSource;
    bool _cleaned = false;
};

}  // namespace core
