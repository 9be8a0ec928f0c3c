/*
 * Names the events by which the player model tells the game that it has changed. Listeners mostly
 * read the new state from the model.
 */
#pragma once

#include "bingo/events/BingoEvent.h"

namespace bingo {

// The player model's change, gift, reward, funds and level events.
class PlayerEvent : public BingoEvent {
public:
    static constexpr const char* CHANGE = "PlayerEvent.change";
    static constexpr const char* GIFTS_UPDATE = "PlayerEvent.giftsUpdate";
    static constexpr const char* ADD_REWARD = "PlayerEvent.addReward";
    static constexpr const char* SHOW_NOT_ENOUGH_FUNDS = "PlayerEvent.showNotEnoughFunds";
    // BingoPlayer sends the remaining time along, in milliseconds.
    static constexpr const char* LOGIN_BONUS_TIMER_UPDATE = "PlayerEvent.loginBonusTimerUpdate";
    static constexpr const char* LEVEL_CHANGE = "PlayerEvent.levelChange";

    using BingoEvent::BingoEvent;
};

}  // namespace bingo
