#pragma once

#include "core/events/GameEvent.h"

namespace bingo {

class PreloaderEvent : public core::GameEvent {
public:
    // The two settings strings are crossed relative to their names; only their being distinct
    // matters, as everybody uses the constants.
    static constexpr const char* GAME_SETTINGS_LOAD = "PreloaderEvent.gameSettingsLoadComplete";
    static constexpr const char* GAME_SETTINGS_LOAD_COMPLETE = "PreloaderEvent.gameSettingsLoad";
    static constexpr const char* PROGRESS = "PreloaderEvent.progress";
    static constexpr const char* COMPLETE = "PreloaderEvent.complete";

    using GameEvent::GameEvent;
};

}  // namespace bingo
