#pragma once

#include <string>
#include <vector>

#include "core/ns/nsVOSetter.h"
#include "core/vo/EventDataVO.h"

namespace bingo {

// Room voice sounds to play one after the other.
class VOPlayGameSound : public core::EventDataVO {
public:
    static constexpr const char* BINGO_GOOD = "bingo";
    static constexpr const char* BINGO_BAD = "notagoodbingo";
    static constexpr const char* BOOSTER_READY = "powerupready";
    static constexpr const char* BOOSTER_WILD = "itswilddaub";
    static constexpr const char* GAME_WAIT_READY = "ready";
    static constexpr const char* GAME_WAIT_GO = "go";
    static constexpr const char* GAME_START_GOODLUCK = "goodluck";
    static constexpr const char* GAME_END_ROUNDOVER = "roundover";
    static constexpr const char* LEVEL_UP = "congratulationsleveledup";
    static constexpr int TYPE_SFX = 0;
    static constexpr int TYPE_MUSIC = 1;
    static constexpr int TYPE_CALLING_VOICE = 2;
    // The sound manager's music, effect and voice types, which the constructor types map to.
    static constexpr const char* SOUND_TYPE_MUSIC = "musicEnabled";
    static constexpr const char* SOUND_TYPE_SFX = "sfxEnabled";
    static constexpr const char* SOUND_TYPE_VOICE = "voiceEnabled";

    // type maps to the sound manager's effect, music or voice type; any other leaves it empty.
    explicit VOPlayGameSound(const std::string& soundName = "", int type = TYPE_SFX, double volume = 100);

    void pushSound(core::nsVOSetter, const std::string& name) { pushSoundName(name); }

    const std::vector<std::string>& soundNames() const { return soundNames_; }
    const std::string& type() const { return type_; }
    double volume() const { return volume_; }

protected:
    void pushSoundName(const std::string& name);

private:
    std::vector<std::string> soundNames_;
    std::string type_;
    double volume_;
};

}  // namespace bingo
