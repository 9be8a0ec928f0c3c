#pragma once

#include "bingo/view/tutorial/TutorialStep.h"

namespace bingo {

// Marks a booster that became ready: ends after 2 s.
class TutStep_4_BoosterUse : public TutorialStep {
public:
    void start() override;
};

}  // namespace bingo
