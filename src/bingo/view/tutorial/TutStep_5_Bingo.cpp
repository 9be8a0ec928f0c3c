/*
 * Watches the commands being sent over the context bus and reacts to the bingo claim alone; other
 * commands pass without effect.
 */
#include "bingo/view/tutorial/TutStep_5_Bingo.h"

#include "bingo/events/TutorialEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/services/sfs/SFSProConstants.h"

BINGO_REGISTER_CLASS(bingo::TutStep_5_Bingo, "com.torvik.bingo.view.tutorial::TutStep_5_Bingo")

namespace bingo {

namespace {

constexpr const char* kBingoCall = core::SFSProConstants::AEVT_CHCk_BNGO;

}  // namespace

void TutStep_5_Bingo::start() {
    TutorialStep::start();
    addContextEventListener(core::SFSSendCommandEvent::SEND, [this](platform::events::Event& event) {
        auto* send = dynamic_cast<core::SFSSendCommandEvent*>(&event);
        if (!send || send->command() != kBingoCall) return;
        // The action goes out before the step reports its end: an owner that cleans the step up on
        // completion also drops its bus, and sendOnBus() would then send nothing.
        sendOnBus(
            std::make_shared<TutorialEvent>(TutorialEvent::USER_ACTION, platform::Value(TutorialEvent::ACTION_BINGO)));
        stepEndEventListener();
    });
}

}  // namespace bingo
