/*
 * Connects a tutorial step to the context bus when its mediator registers; a view of another type
 * is left alone.
 */
#include "bingo/view/tutorial/TutorialStepMediator.h"

#include "bingo/view/tutorial/TutorialStep.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TutorialStepMediator, "com.torvik.bingo.view.tutorial::TutorialStepMediator")

namespace bingo {

void TutorialStepMediator::onRegister() {
    BingoMediator::onRegister();
    // Until this has run, the step has no bus unless one was set on it directly.
    if (auto step = std::dynamic_pointer_cast<TutorialStep>(getViewComponent()))
        step->setContextDispatcher(eventDispatcher());
}

}  // namespace bingo
