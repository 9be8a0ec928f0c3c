/*
 * Shows nothing and lets a delay end the step; a step cleaned up before the delay runs out reports
 * no completion.
 */
#include "bingo/view/tutorial/TutStep_2_NumberCalling.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_2_NumberCalling, "com.torvik.bingo.view.tutorial::TutStep_2_NumberCalling")

namespace bingo {

void TutStep_2_NumberCalling::start() {
    TutorialStep::start();
    after(1, [this] { stepEndEventListener(); });
}

}  // namespace bingo
