/*
 * Carries one sound from request to end: arrived keeps the decoded sound and play puts it on a
 * channel, whose end comes back through channelEnded and either restarts the sound or reaches the
 * _onEnd handler. Once cleanUp has set _cleaned, late arrivals, failures and channel ends are
 * ignored.
 */
#include "core/services/sound/SoundObject.h"

#include "core/utils/Runtime.h"
#include "platform/sound/SoundBackend.h"

namespace core {

// Volume and loop are read from the _record member, as the parameter has been moved from by then,
// so _record must stay declared before them. A volume of 80 becomes 0.8.
SoundObject::SoundObject(platform::Value record, std::string type, platform::Callback callback,
                         platform::Value callbackData)
    : _id(static_cast<unsigned>(Runtime::getUniqueId())),
      _type(std::move(type)),
      _record(std::move(record)),
      _callback(std::move(callback)),
      _callbackData(std::move(callbackData)),
      _volume(_record.get("volume").toInt() / 100.0),
      _loop(_record.get("loop").toInt()) {}

void SoundObject::arrived(const platform::sound::SoundPtr& sound) {
    if (_cleaned) return;
    if (!sound) {
        failed();
        return;
    }
    _sound = sound;
    play();
}

void SoundObject::failed() {
    if (_cleaned) return;
    ended();
}

void SoundObject::play() {
    if (_cleaned || !_sound) return;
    if (_channel) _channel->stop();
    double volume = _volumeSource ? _volumeSource(*this) : _volume;
    // A loop of -1 asks for a single pass here; channelEnded then calls play again.
    _channel = platform::sound::SoundBackend::current().play(_sound, _loop < 1 ? 1 : _loop, volume);
    if (!_channel) {
        // No channel: the sound cannot play, so it ends rather than holding up a sequence.
        ended();
        return;
    }
    _channel->onEnd([this] { channelEnded(); });
}

void SoundObject::applyVolume() {
    if (_channel && _volumeSource) _channel->setVolume(_volumeSource(*this));
}

void SoundObject::channelEnded() {
    if (_cleaned) return;
    if (_loop == -1) {
        play();
        return;
    }
    if (_channel) _channel->stop();
    ended();
}

void SoundObject::ended() {
    // A copy is called, so a handler that runs cleanUp does not destroy itself mid-call.
    if (auto handler = _onEnd) handler(*this);
}

SoundObject::~SoundObject() {
    if (!_channel) return;
    _channel->onEnd(nullptr);
    _channel->stop();
}

void SoundObject::cleanUp() {
    _cleaned = true;
    if (_channel) {
        _channel->onEnd(nullptr);
        _channel->stop();
    }
    _channel.reset();
    _sound.reset();
    _onEnd = nullptr;
    _volumeSource = nullptr;
}

}  // namespace core
