/*
 * Translates the sound type and collects names in lower case, in the order they are pushed.
 */
#include "bingo/vo/room/VOPlayGameSound.h"

#include <algorithm>
#include <cctype>

namespace bingo {

VOPlayGameSound::VOPlayGameSound(const std::string& soundName, int type, double volume) : volume_(volume) {
    if (type == TYPE_MUSIC)
        type_ = SOUND_TYPE_MUSIC;
    else if (type == TYPE_SFX)
        type_ = SOUND_TYPE_SFX;
    else if (type == TYPE_CALLING_VOICE)
        type_ = SOUND_TYPE_VOICE;
    // An empty name adds no entry, so a default-built object starts with an empty list to be
    // filled through pushSound.
    if (!soundName.empty()) pushSoundName(soundName);
}

// Both ways of adding a name end here, so "GoodLuck" is stored as "goodluck", the same form as the
// constants.
void VOPlayGameSound::pushSoundName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    soundNames_.push_back(std::move(lower));
}

}  // namespace bingo
