#pragma once

#include "platform/value/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace backend {

// The most a round played on the device can pay, worked out from the offline modes document the
// device's own emulation plays by: the device's report of its rewards is credited only within it.
class LocalRoundBounds {
public:
    struct Most {
        int xp = 0;
        int chips = 0;
        int coins = 0;
        // What one daub pays at most, and the part of the chips that boosters pay without a bingo.
        int daubXp = 0;
        int boosterChips = 0;
        // The least one daub pays, over the modes the device may pick.
        int leastDaubXp = 0;
    };

    // modes: the decoded offline modes document; without one the device plays by its defaults.
    explicit LocalRoundBounds(platform::Value modes = platform::Value());

    // The offline modes document that the settings list for the device (its asset "200"), read
    // from under dataDir; an empty value when there is none.
    static platform::Value readModes(const std::string& dataDir, std::string_view settingsXml);

    // The most that many cards bought at cardCost can win in the room, over every mode the device
    // may pick there for a player of the offline levels.
    Most most(const std::string& settingsRoomId, int cardCost, int cards) const;

    // Coins lie on cells the player daubs, and every daub pays experience: the least experience a
    // round that paid that many coins also paid.
    static std::int64_t leastXpWith(const Most& most, int coins);
    // The fewest numbers called before that many coins are daubed on that many cards: a call lets
    // a card daub at most one cell, and a booster one more.
    static std::int64_t fewestCallsForCoins(int cards, int coins);

private:
    platform::Value modes_;
};

}  // namespace backend
