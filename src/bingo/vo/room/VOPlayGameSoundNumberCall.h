#pragma once

#include "bingo/vo/room/VONumberCalling.h"
#include "bingo/vo/room/VOPlayGameSound.h"

namespace bingo {

// The caller's voice for one called number: its letter and number, as "b7" or "o75".
class VOPlayGameSoundNumberCall : public VOPlayGameSound {
public:
    explicit VOPlayGameSoundNumberCall(const VONumberCalling& numberCalling)
        : VOPlayGameSound("", TYPE_CALLING_VOICE, 100) {
        pushSoundName(numberCalling.letter() + std::to_string(numberCalling.value()));
    }
};

}  // namespace bingo
