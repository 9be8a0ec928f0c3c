/*
 * Runs purely on a delay that reports completion to the owner, unless the step is cleaned up
 * first.
 */
#include "bingo/view/tutorial/TutStep_4_BoosterUse.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_4_BoosterUse, "com.torvik.bingo.view.tutorial::TutStep_4_BoosterUse")

namespace bingo {

void TutStep_4_BoosterUse::start() {
    TutorialStep::start();
    after(2, [this] { stepEndEventListener(); });
}

}  // namespace bingo
