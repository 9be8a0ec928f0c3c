#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"

namespace bingo {

// Icons of a credited reward flying from where the round's summary counts it to the HUD's
// counter of that kind, which counts up as they arrive. Nothing flies without a HUD counter.
class RewardFlight {
public:
    static constexpr int ICONS = 4;
    static constexpr double FLIGHT_SECONDS = 0.5;
    static constexpr double STAGGER_SECONDS = 0.08;

    // statType: a PlayerStatChangeEvent type (chips, XP or coins); from: the counter it leaves.
    // Gives the number of icons sent.
    static int fly(int statType, const platform::display::DisplayObjectPtr& from);
    // The HUD's counter that a stat type flies to; null when no HUD shows one.
    static platform::display::DisplayObjectPtr target(int statType);
};

}  // namespace bingo
