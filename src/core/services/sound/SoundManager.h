/*
 * Declares a service driven mainly by events: callers dispatch play and mute events, and the
 * public methods serve the switches and state queries. postConstruct must run before events are
 * heard, and cleanUp releases the sounds and the poller. The switches, the mute flag and each
 * sound's own volume together decide what is heard.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/classes/gamesettings/GameSettingsXMLBase.h"
#include "core/data/LocalSavedData.h"
#include "core/mvc/BaseService.h"
#include "core/services/sound/SoundObject.h"
#include "platform/host/Host.h"

namespace core {

class SoundPlayEvent;
class SoundPlayEventCustom;

// Plays every sound: one music track at a time and any number of effects and voice sounds,
// under three saved switches and a mute counter.
class SoundManager : public BaseService {
public:
    // These texts serve both as sound types and as the keys of the saved switches, so changing one
    // loses the stored choice and breaks the match with sounds of that type.
    static constexpr const char* TYPE_MUSIC = "musicEnabled";
    static constexpr const char* TYPE_SFX = "sfxEnabled";
    static constexpr const char* TYPE_VOICE = "voiceEnabled";
    static constexpr const char* MUTE = "SoundManager.mute";
    static constexpr const char* UN_MUTE = "SoundManager.unMute";

    ~SoundManager() override;

    void postConstruct() override;

    bool musicEnabled() const { return _musicEnabled; }
    bool sfxEnabled() const { return _sfxEnabled; }
    bool voiceEnabled() const { return _voiceEnabled; }
    void setMusicEnabled(bool on);
    void setSfxEnabled(bool on);
    void setVoiceEnabled(bool on);

    void mute();
    void unMute();
    // Reflects the flag, which direct mute and unMute calls can set apart from muteCount.
    bool isMuted() const { return _muted; }
    int muteCount() const { return _muteCount; }

    // Null until a track is requested; from then on it is set even while the file is still
    // loading.
    const std::shared_ptr<SoundObject>& music() const { return _music; }
    const std::vector<std::shared_ptr<SoundObject>>& sounds() const { return _list; }

    void cleanUp() override;

private:
    void playSettingsSound(const SoundPlayEvent& event);
    void playCustomSound(const SoundPlayEventCustom& event);
    void track(const std::shared_ptr<SoundObject>& sound, bool isMusic);
    void request(const std::shared_ptr<SoundObject>& sound, const char* type, std::shared_ptr<EventDataVO> record);
    void soundEnded(SoundObject& sound);
    double volumeFor(const SoundObject& sound) const;
    void applyVolume(const std::string& type);
    void changeMuteCount(int delta);
    void readSwitches();
    void saveSwitches();

    std::shared_ptr<GameSettingsXMLBase> _settings;
    std::shared_ptr<LocalSavedData> _store;
    std::shared_ptr<SoundObject> _music;
    // Effects and voices from their request until they end or fail; the same sound may be playing
    // several times as separate entries.
    std::vector<std::shared_ptr<SoundObject>> _list;
    bool _muted = false;
    // Mute events not yet matched by an un-mute event; never negative.
    int _muteCount = 0;
    bool _musicEnabled = true;
    bool _sfxEnabled = true;
    bool _voiceEnabled = true;
    // Not owned; null when no host was current at postConstruct, and then no poller is registered.
    platform::host::Host* _host = nullptr;
    platform::host::Host::Id _poller = 0;
};

}  // namespace core
