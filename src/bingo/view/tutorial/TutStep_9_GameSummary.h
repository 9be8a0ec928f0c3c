#pragma once

#include "bingo/view/tutorial/TutorialStep.h"

namespace bingo {

// The key hint on the summary's chest; a tap on the dark layer closes it.
class TutStep_9_GameSummary : public TutorialStep {
public:
    void start() override;
    void cleanUp() override;

private:
    platform::events::ListenerId _tapListener = 0;
};

}  // namespace bingo
