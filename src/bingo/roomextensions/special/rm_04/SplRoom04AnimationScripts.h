#pragma once

#include "platform/value/Value.h"

namespace bingo {

// The cracking-blocks room's win script, in the short-key form, parsed the first time it is asked
// for and then shared by every win of the process.
class SplRoom04AnimationScripts {
public:
    static constexpr int BINGO_ANIM_TOTAL_FRAMES = 46;
    static const char* const BINGO_ANIM;

    static const platform::Value& bingoAnim();
};

}  // namespace bingo
