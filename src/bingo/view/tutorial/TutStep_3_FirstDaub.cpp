/*
 * Runs purely on a delay, with no focus layer, message or arrow; TutStep_3_Daubs inherits the same
 * start().
 */
#include "bingo/view/tutorial/TutStep_3_FirstDaub.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_3_FirstDaub, "com.torvik.bingo.view.tutorial::TutStep_3_FirstDaub")

namespace bingo {

void TutStep_3_FirstDaub::start() {
    TutorialStep::start();
    after(3, [this] { stepEndEventListener(); });
}

}  // namespace bingo
