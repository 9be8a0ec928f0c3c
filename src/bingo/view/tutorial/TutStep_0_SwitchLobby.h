#pragma once

#include "bingo/view/tutorial/TutorialStep.h"

namespace bingo {

// A step id that nothing in the tutorial starts.
class TutStep_0_SwitchLobby : public TutorialStep {};

}  // namespace bingo
