#pragma once

#include "bingo/view/tutorial/TutorialStep.h"

namespace bingo {

// The lobby hint: the room carousel in the hole, an arrow after 2 s; ends when a room is entered.
// The carousel's arrows keep working under the dark.
class TutStep_0_EnterRoom : public TutorialStep {
public:
    // Half the side of the square around an arrow's centre that takes taps (base units).
    static constexpr double ARROW_REACH = 40;

    void start() override;

private:
    void letCarouselArrowsThrough();
};

}  // namespace bingo
