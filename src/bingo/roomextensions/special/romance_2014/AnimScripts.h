#pragma once

#include "platform/value/Value.h"

namespace bingo::romance2014 {

// The romance room's keyframe scripts, in the short-key form: the boy's and the girl's walk step,
// the boy's proposal and the room's win. Each is parsed the first time it is asked for and then
// shared by every card and win of the process.
class AnimScripts {
public:
    static constexpr int TOT_FRM_BINGO_ANIM = 55;
    static constexpr int TOT_FRM_BOY_PROPOSE = 17;
    static constexpr int TOT_FRM_BOY_WALK = 17;
    static constexpr int TOT_FRM_GRL_WALK = 17;

    static const char* const BINGO_ANIM;
    static const char* const BOY_PROPOSE;
    static const char* const BOY_WALK;
    static const char* const GRL_WALK;

    static const platform::Value& bingoAnim();
    static const platform::Value& boyPropose();
    static const platform::Value& boyWalk();
    static const platform::Value& girlWalk();
};

}  // namespace bingo::romance2014
