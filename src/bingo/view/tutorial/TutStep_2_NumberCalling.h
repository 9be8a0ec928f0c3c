#pragma once

#include "bingo/view/tutorial/TutorialStep.h"

namespace bingo {

// Marks the first called number: ends after 1 s.
class TutStep_2_NumberCalling : public TutorialStep {
public:
    void start() override;
};

}  // namespace bingo
