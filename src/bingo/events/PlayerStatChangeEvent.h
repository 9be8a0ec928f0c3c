/*
 * Carries a counter number and a signed amount in one payload object, written by payloadOf and
 * read back by the two getters.
 */
#pragma once

#include "bingo/events/PlayerEvent.h"

namespace bingo {

// The request to add a signed amount to one of the player's counters.
class PlayerStatChangeEvent : public PlayerEvent {
public:
    static constexpr const char* SET_VALUES = "PlayerStatChangeEvent.setValues";
    static constexpr int TYPE_CHIPS = 0;
    static constexpr int TYPE_COINS = 1;
    static constexpr int TYPE_BOOSTERS = 2;
    static constexpr int TYPE_XP = 3;
    static constexpr int TYPE_KEYS = 4;

    PlayerStatChangeEvent(int statType, int qty) : PlayerEvent(SET_VALUES, payloadOf(statType, qty)) {}

    int statType() const { return eventData()->data().get("type").toInt(); }
    int qty() const { return eventData()->data().get("qty").toInt(); }

private:
    // The getters read these same two keys, so rename them together. For example, (TYPE_COINS, -5)
    // becomes type 1 and qty -5.
    static platform::Value payloadOf(int statType, int qty) {
        auto payload = platform::Value::object();
        payload.set("type", statType);
        payload.set("qty", qty);
        return payload;
    }
};

}  // namespace bingo
