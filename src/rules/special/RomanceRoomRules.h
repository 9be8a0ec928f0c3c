#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The romance room's rules on a card of 5 columns of 4 cells (cell id = column x 4 + row): the
// cells split like a checkerboard between the boy (column + row even) and the girl; each first
// mark in a half moves that half's figure one step, and the card has its bingo once both figures
// have walked their steps. The client walks the figures by them; the servers judge claims by them.
class RomanceRoomRules {
public:
    static constexpr int BOY = 0;
    static constexpr int GIRL = 1;
    static constexpr int CELLS = 20;
    static constexpr int ROWS = 4;
    static constexpr const char* PACKAGE = "com.torvik.bingo.roomextensions.special.romance_2014";
    static constexpr const char* CONFIG_ASSET = "cfg_romance_2014";
    static constexpr const char* ROOM = "romance_2014";
    static constexpr const char* TARGET_KEY = "daubsPerCharacter";

    // The boy's cells (index BOY) and the girl's (index GIRL).
    static const std::array<std::vector<int>, 2>& cellPositions();
    // BOY for a boy's cell; GIRL for every other id, also one off the card.
    static int charIndex(int cellId);
    // The steps each figure walks, from the room configuration; -1 when the configuration gives
    // no whole number from 1 to 10 (a configuration error: no card of the room may claim).
    static int target(const platform::Value& config);
    // Whether the marked cells bring both figures to target steps.
    static bool bothArrived(const std::function<bool(int)>& marked, int target);
};

}  // namespace bingo
