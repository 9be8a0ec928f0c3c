#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The ice-cream room's rules: five cups under the card, one per column, each holding three or
// four scoops (the first five values of hidden set 1); every marked cell of a column adds a
// scoop to its cup, and a card whose full cups reach the room's target ("req_cone") claims
// bingo. Shared by the card, the game server that deals and judges it, and the tests.
class IceCreamRules {
public:
    static constexpr int CUPS = 5;
    static constexpr int ROWS = 5;
    static constexpr int CELLS = CUPS * ROWS;
    static constexpr int THREE_STATE_CUP = 3;
    static constexpr int FOUR_STATE_CUP = 4;
    using Sizes = std::array<int, CUPS>;
    using Counts = std::array<int, CUPS>;

    // The cup sizes of a card's hidden set 1: 25 whole numbers whose first five are 3 or 4;
    // none otherwise.
    static std::optional<Sizes> cupSizes(const platform::Value& hiddenSet1);
    static std::optional<Sizes> cupSizes(const std::vector<int>& hiddenSet1);
    // The room's target from its settings' "extra" object: a whole "req_cone" from 1 to 5; none
    // for a missing or bad one, which is a configuration error.
    static std::optional<int> target(const platform::Value& extra);

    static int scoopsShown(int count, int size) { return count < size ? count : size; }
    static int fullCups(const Counts& counts, const Sizes& sizes);
    // Marks per column of a card's marked cells.
    static Counts countsOf(const std::vector<bool>& marked);

    // Hidden set 1 of a new card: five cup sizes of 3 or 4, then 20 zeros.
    static std::vector<int> deal(std::mt19937& random);
    // Empty when the marked cells fill at least target cups; otherwise why not.
    static std::string judgeClaim(const std::vector<int>& hiddenSet1, const std::vector<bool>& marked,
                                  std::optional<int> target);
};

}  // namespace bingo
