#pragma once

#include "bingo/view/tutorial/TutorialStep.h"

namespace bingo {

// Marks the collection moment: ends after 1 s.
class TutStep_6_Collection : public TutorialStep {
public:
    void start() override;
};

}  // namespace bingo
