#pragma once

// What the whole-app tests read of a running tutorial.
#include <memory>

#include "StartupRig.h"
#include "bingo/services/tutorial/TutorialService.h"
#include "bingo/view/tutorial/TutorialStep.h"
#include "platform/mvc/Injector.h"

namespace testsupport {

// The app's tutorial service, or null when this start runs none.
inline std::shared_ptr<bingo::TutorialService> tutorialService(AppRun& run) {
    auto injector = run.injector();
    return injector && injector->hasMapping<bingo::TutorialService>() ? injector->getInstance<bingo::TutorialService>()
                                                                      : nullptr;
}

// The type of the step on screen, 0 when there is none.
inline int tutorialStep(AppRun& run) {
    auto tutorial = tutorialService(run);
    return tutorial && tutorial->currentStep() ? tutorial->currentStep()->type() : 0;
}

}  // namespace testsupport
