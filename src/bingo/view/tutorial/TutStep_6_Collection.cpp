/*
 * Runs purely on a delay, drawing nothing; cleaning the step up earlier cancels the effect of the
 * pending call.
 */
#include "bingo/view/tutorial/TutStep_6_Collection.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutStep_6_Collection, "com.torvik.bingo.view.tutorial::TutStep_6_Collection")

namespace bingo {

void TutStep_6_Collection::start() {
    TutorialStep::start();
    after(1, [this] { stepEndEventListener(); });
}

}  // namespace bingo
