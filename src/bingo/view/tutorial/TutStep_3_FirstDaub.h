#pragma once

#include "bingo/view/tutorial/TutorialStep.h"

namespace bingo {

// Marks time for a daub: ends after 3 s.
class TutStep_3_FirstDaub : public TutorialStep {
public:
    void start() override;
};

}  // namespace bingo
