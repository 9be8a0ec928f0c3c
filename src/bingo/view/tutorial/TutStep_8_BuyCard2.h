#pragma once

#include "bingo/view/tutorial/TutorialStep.h"

namespace bingo {

// The second buy-card hint on the two-card slot; the buy-card screen removes it.
class TutStep_8_BuyCard2 : public TutorialStep {
public:
    void start() override;
};

}  // namespace bingo
