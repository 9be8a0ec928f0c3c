#pragma once

#include "bingo/view/tutorial/TutorialStep.h"

namespace bingo {

// Waits for the player's bingo claim ("rae12"): tells the offline round, then ends.
class TutStep_5_Bingo : public TutorialStep {
public:
    void start() override;
};

}  // namespace bingo
