/*
 * Turns play events into tracked sounds, asks for their files by event, and reacts when they end.
 * A play event builds a SoundObject, track wires it to volumeFor and soundEnded and stores it, and
 * request then dispatches the load whose reply goes back to the sound. Music sits in a single slot
 * and is restarted when it ends, while other sounds wait in a list until their end removes them
 * and runs their callback. Switches and muting act through volume, so silenced sounds stay
 * tracked.
 */
#include "core/services/sound/SoundManager.h"

#include <algorithm>

#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/events/sound/SoundPlayEventCustom.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/Runtime.h"
#include "platform/sound/SoundBackend.h"

namespace core {

using platform::Value;

SoundManager::~SoundManager() {
    // The stored host pointer is used only while that host is still the current one, as it may be
    // gone by now. After cleanUp _poller is 0 and nothing is removed twice.
    if (_host && _poller && platform::host::Host::current() == _host) _host->removePoller(_poller);
}

void SoundManager::postConstruct() {
    BaseService::postConstruct();
    _settings = getInjectedInstance<GameSettingsXMLBase>();
    _store = getInjectedInstance<LocalSavedData>();
    addEventListener(SoundPlayEvent::PLAY, [this](platform::events::Event& e) {
        if (auto* event = dynamic_cast<SoundPlayEvent*>(&e)) playSettingsSound(*event);
    });
    addEventListener(SoundPlayEventCustom::PLAY, [this](platform::events::Event& e) {
        if (auto* event = dynamic_cast<SoundPlayEventCustom*>(&e)) playCustomSound(*event);
    });
    addEventListener(MUTE, [this](platform::events::Event&) { changeMuteCount(1); });
    addEventListener(UN_MUTE, [this](platform::events::Event&) { changeMuteCount(-1); });
    // Channel end notices arrive through the sound backend, updated from the loop.
    if ((_host = platform::host::Host::current())) {
        // The poller captures the host and not this manager, so running it never touches the
        // manager's members.
        _poller = _host->addPoller(
            [host = _host] { platform::sound::SoundBackend::current().update(static_cast<double>(host->now())); });
    }
    // Reading comes before saving, otherwise the defaults would overwrite the stored choices. The
    // save then writes all three keys, including those not stored before.
    readSwitches();
    saveSwitches();
}

void SoundManager::readSwitches() {
    Guard::reported([&] {
        if (!_store) return;
        Value data = _store->data();
        // The stored value is the reverse of what its key suggests: "1" under "musicEnabled" means
        // music is off. Any other text leaves the switch on.
        _musicEnabled = data.get(TYPE_MUSIC).toString() != "1";
        _sfxEnabled = data.get(TYPE_SFX).toString() != "1";
        _voiceEnabled = data.get(TYPE_VOICE).toString() != "1";
    });
}

void SoundManager::saveSwitches() {
    Guard::reported([&] {
        if (!_store) return;
        Value data = _store->data();
        data.set(TYPE_MUSIC, _musicEnabled ? "0" : "1");
        data.set(TYPE_SFX, _sfxEnabled ? "0" : "1");
        data.set(TYPE_VOICE, _voiceEnabled ? "0" : "1");
        _store->flush();
    });
}

void SoundManager::setMusicEnabled(bool on) {
    // The flag has to change before applyVolume, because volumeFor reads it. Turning music off
    // gives volume 0 for music and stores "1".
    _musicEnabled = on;
    applyVolume(TYPE_MUSIC);
    saveSwitches();
}

void SoundManager::setSfxEnabled(bool on) {
    _sfxEnabled = on;
    applyVolume(TYPE_SFX);
    saveSwitches();
}

void SoundManager::setVoiceEnabled(bool on) {
    _voiceEnabled = on;
    applyVolume(TYPE_VOICE);
    saveSwitches();
}

// Gives the volume a sound should have right now; track hands this to each sound as its volume
// source. Muting wins over the switches, and a type other than the three known ones is silenced by
// muting alone.
double SoundManager::volumeFor(const SoundObject& sound) const {
    if (_muted) return 0;
    const std::string& type = sound.type();
    bool off = (type == TYPE_MUSIC && !_musicEnabled) || (type == TYPE_SFX && !_sfxEnabled) ||
               (type == TYPE_VOICE && !_voiceEnabled);
    return off ? 0 : sound.volume();
}

// An empty type matches every sound, which is how mute and unMute refresh them all.
void SoundManager::applyVolume(const std::string& type) {
    if (_music && (type.empty() || _music->type() == type)) _music->applyVolume();
    for (const auto& sound : _list) {
        if (type.empty() || sound->type() == type) sound->applyVolume();
    }
}

// Sets the flag without touching the mute counter, so the next MUTE or UN_MUTE event decides the
// state again from the count alone.
void SoundManager::mute() {
    _muted = true;
    applyVolume("");
}

void SoundManager::unMute() {
    _muted = false;
    applyVolume("");
}

// The counter never goes below 0, so a surplus un-mute cannot swallow a later mute.
void SoundManager::changeMuteCount(int delta) {
    // Two mutes followed by one un-mute leave 1, still silent; the second un-mute reaches 0 and
    // brings the sound back.
    _muteCount = std::max(0, _muteCount + delta);
    if (_muteCount < 1)
        unMute();
    else
        mute();
}

void SoundManager::playSettingsSound(const SoundPlayEvent& event) {
    Guard::reported([&] {
        Value record = _settings ? _settings->getSound(event.id()) : Value(nullptr);
        if (!record.isContainer()) {
            Log::logError("XML data not found for sound with id " + event.id());
            return;
        }
        // A "BG" record is music whatever type the event carries, so it takes the music slot and
        // follows the music switch.
        bool isMusic = record.get("sound_type").toString() == "BG";
        auto sound = std::make_shared<SoundObject>(record, isMusic ? TYPE_MUSIC : event.soundType(), event.callback(),
                                                   event.callbackData());
        // Tracking comes before the request: soundEnded ignores a sound that is in neither the
        // slot nor the list, so a failure reported during the dispatch would otherwise be lost.
        track(sound, isMusic);
        request(sound, LoadAssetEvent::LOAD_BY_ASSET_ID,
                std::make_shared<LoadAssetByIdEventVO>(record.get("ast_id").toString()));
    });
}

void SoundManager::playCustomSound(const SoundPlayEventCustom& event) {
    Guard::reported([&] {
        auto vo = event.vo();
        if (!vo) return;
        // A missing key, also when it arrives as the text "null", is replaced by a generated id.
        std::string id = vo->key().empty() || vo->key() == "null"
                             ? "customSound_" + std::to_string(Runtime::getUniqueId())
                             : vo->key();
        Value record = Value::object();
        record.set("id", id);
        record.set("volume", vo->volume());
        record.set("loop", vo->loop());
        bool isMusic = vo->type() == TYPE_MUSIC;
        auto sound = std::make_shared<SoundObject>(record, vo->type(), event.callback(), event.callbackData());
        track(sound, isMusic);
        request(sound, LoadAssetEvent::LOAD_BY_URL, std::make_shared<AssetLoadEventVO>(vo->url()));
    });
}

void SoundManager::track(const std::shared_ptr<SoundObject>& sound, bool isMusic) {
    sound->setVolumeSource([this](const SoundObject& s) { return volumeFor(s); });
    sound->onEnd([this](SoundObject& s) { soundEnded(s); });
    if (isMusic) {
        // The replaced track is cleaned up here and does not pass through soundEnded, so this
        // method does not run its callback.
        if (_music) _music->cleanUp();
        _music = sound;
    } else {
        _list.push_back(sound);
    }
}

void SoundManager::request(const std::shared_ptr<SoundObject>& sound, const char* type,
                           std::shared_ptr<EventDataVO> record) {
    // The load callbacks do not keep the sound alive, so a reply for a sound already released is
    // simply dropped.
    std::weak_ptr<SoundObject> weak = sound;
    platform::Callback arrived([weak](const Value& file) {
        if (auto s = weak.lock()) s->arrived(file.native<platform::sound::Sound>());
    });
    // A file that cannot be had ends its sound, so that a chain of sounds goes on.
    platform::Callback failed([weak](const Value&) {
        if (auto s = weak.lock()) s->failed();
    });
    dispatch(std::make_shared<LoadAssetEvent>(type, std::move(record), arrived, Value(nullptr), failed));
}

void SoundManager::soundEnded(SoundObject& sound) {
    Guard::reported([&] {
        // Music repeats until it is replaced or cleaned up, and its callback is not called at the
        // end of a pass.
        if (_music.get() == &sound) {
            sound.play();
            return;
        }
        auto it = std::find_if(_list.begin(), _list.end(), [&](const auto& s) { return s.get() == &sound; });
        // An end notice for a sound already removed stops here, so its callback cannot run twice.
        if (it == _list.end()) return;
        // This reference keeps the sound alive after the erase, which may drop the last other
        // owner while the sound is still reporting its end.
        auto keep = *it;
        _list.erase(it);
        platform::Callback callback = keep->callback();
        Value data = keep->callbackData();
        keep->cleanUp();
        // The callback runs last, when the list is settled, so it can start the next sound. It
        // gets the data only if it takes exactly one argument; otherwise it is called with none.
        if (callback && callback.arity() == 1)
            callback.call({data});
        else if (callback)
            callback.call();
    });
}

void SoundManager::cleanUp() {
    _settings.reset();
    _store.reset();
    for (const auto& sound : _list)
        sound->cleanUp();
    _list.clear();
    if (_music) _music->cleanUp();
    _music.reset();
    if (_host && _poller) _host->removePoller(_poller);
    // Zero marks the poller as removed, which the destructor checks.
    _poller = 0;
    BaseService::cleanUp();
}

}  // namespace core
