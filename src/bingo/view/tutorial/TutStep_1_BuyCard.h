#pragma once

#include "bingo/view/tutorial/TutorialStep.h"

namespace bingo {

// The buy-card hint on the first card slot; ends when the card purchase reaches the bus.
class TutStep_1_BuyCard : public TutorialStep {
public:
    TutStep_1_BuyCard();
    void start() override;
};

}  // namespace bingo
