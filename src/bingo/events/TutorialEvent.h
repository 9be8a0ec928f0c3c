/*
 * Names two tutorial event types and the action values that go with the second. A listener
 * registers for USER_ACTION and compares the payload with the ACTION_ strings to learn which
 * action took place.
 */
#pragma once

#include "core/events/GameEvent.h"

namespace bingo {

class TutorialEvent : public core::GameEvent {
public:
    static constexpr const char* STEP_COMPLETE = "TutorialEvent.stepComplete";
    static constexpr const char* USER_ACTION = "TutorialEvent.userAction";

    // Payload values of USER_ACTION, not event types.
    static constexpr const char* ACTION_DAUB = "actionDaub";
    static constexpr const char* ACTION_BOOSTER_USE = "actionBoosterUse";
    static constexpr const char* ACTION_BINGO = "actionBingo";
    static constexpr const char* ACTION_HOME_CLICK = "actionHomeClick";

    using GameEvent::GameEvent;
};

}  // namespace bingo
