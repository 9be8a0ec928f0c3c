#pragma once

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"

namespace bingo {

// The layout's overall scale as the tutorial pieces use it: an int, at least 1.
inline int tutorialScale() {
    const int s = static_cast<int>(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    return s < 1 ? 1 : s;
}

}  // namespace bingo
