/*
 * Gives the game's events a common base that adds only type strings to core::GameEvent. The
 * inherited constructors let a derived class such as AdsEvent take them over in the same way.
 */
#pragma once

#include "core/events/GameEvent.h"

namespace bingo {

// Base of the game's events.
class BingoEvent : public core::GameEvent {
public:
    // The class name in front keeps these types distinct from those of derived events.
    static constexpr const char* CHECK_LOGIN_BONUS = "BingoEvent.checkLoginBonus";
    static constexpr const char* CHECK_RETENTION_BONUS = "BingoEvent.checkRetentionBonus";
    static constexpr const char* CHECK_FEED_REWARD = "BingoEvent.checkFeedReward";
    static constexpr const char* LOADING_ANIMATION_ADD = "BingoEvent.loadingAnimationAdd";
    static constexpr const char* LOADING_ANIMATION_REMOVE = "BingoEvent.loadingAnimationRemove";
    static constexpr const char* SCREENSHOT_START = "BingoEvent.screenshotStart";
    static constexpr const char* SCREENSHOT_END = "BingoEvent.screenshotEnd";
    static constexpr const char* SHOW_APP_UPDATE = "BingoEvent.showAppUpdate";
    static constexpr const char* UPDATE_APP = "BingoEvent.updateApp";

    using GameEvent::GameEvent;
};

}  // namespace bingo
