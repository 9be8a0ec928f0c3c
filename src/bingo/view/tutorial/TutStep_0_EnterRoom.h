#pragma once

#include "bingo/view/tutorial/TutorialStep.h"

namespace bingo {

// The lobby hint: the room carousel in the hole, an arrow after 2 s; ends when a room is entered.
class TutStep_0_EnterRoom : public TutorialStep {
public:
    void start() override;
};

}  // namespace bingo
