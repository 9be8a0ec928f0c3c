/*
 * Holds the rules for two figures that each advance on their own cells, and for the hidden lists
 * saved per level. counts sorts marks by figure through figureOf, and won compares them with
 * JUMPS. bridgeOrder and hiddenTarget draw a level's random content, while judgeSavedList checks a
 * saved list against the matching shape.
 */
#include "rules/special/PrinceRoomRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bingo {

// Odd positions belong to the prince, even ones to the princess. The static lists last for the
// whole program, so the returned reference stays valid.
const std::vector<int>& PrinceRoomRules::cellPositions(int figure) {
    static const std::vector<int> prince = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    static const std::vector<int> princess = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18};
    return figure == PRINCE ? prince : princess;
}

int PrinceRoomRules::figureOf(int position) {
    const auto& prince = cellPositions(PRINCE);
    // Whatever is not in the prince's list is taken as the princess's, so positions must be on the
    // card beforehand.
    return std::find(prince.begin(), prince.end(), position) != prince.end() ? PRINCE : PRINCESS;
}

std::vector<int> PrinceRoomRules::counts(const std::vector<int>& marked) {
    std::vector<int> out(2, 0);
    for (int pos : marked)
        ++out[static_cast<std::size_t>(figureOf(pos))];
    return out;
}

bool PrinceRoomRules::won(const std::vector<int>& counts, int cellsMarked, int cells) {
    const bool arrived = counts.size() == 2 && counts[PRINCE] >= JUMPS && counts[PRINCESS] >= JUMPS;
    return arrived || (cells > 0 && cellsMarked >= cells);
}

std::vector<int> PrinceRoomRules::bridgeOrder(int count, const Random& random) {
    std::vector<int> order(static_cast<std::size_t>(std::max(0, count)));
    std::iota(order.begin(), order.end(), 1);
    for (std::size_t i = order.size(); i > 1; --i) {
        // For i = 5 a draw of 0.5 gives index 2; the min catches a draw of exactly 1, which would
        // give 5.
        const auto j = std::min(static_cast<std::size_t>(random() * static_cast<double>(i)), i - 1);
        std::swap(order[i - 1], order[j]);
    }
    return order;
}

int PrinceRoomRules::hiddenTarget(int start, int required, const Random& random) {
    // From start 10 to required 20, a draw of 0.25 gives 10 + ceil(2.5) = 13. A draw of 0 gives
    // the start itself, which the clamp lifts to 11.
    const int target = start + static_cast<int>(std::ceil(random() * (required - start)));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; when required is not above start, the result is start + 1.
    return std::clamp(target, start + 1, std::max(start + 1, required));
}

int PrinceRoomRules::startNumber(int fromSettings) {
    return fromSettings > 0 ? fromSettings : DEFAULT_START;
}

std::string PrinceRoomRules::judgeSavedList(int level, int topLevel, const std::vector<int>& list, int required,
                                            int start) {
    // Tested before the level 2 rule, so if the top level is 2 it keeps a single target, not an
    // order.
    if (level == topLevel) {
        if (list.size() != 1) return "the top level keeps one target";
        return list[0] > start && list[0] <= required ? std::string() : "the target lies outside its range";
    }
    if (level != 2) return "the level keeps no list";
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    // A required count of zero or less expects an empty list, so any entry fails.
    std::vector<int> expected(static_cast<std::size_t>(std::max(0, required)));
    std::iota(expected.begin(), expected.end(), 1);
    return sorted == expected ? std::string() : "the order is not the level's pieces, each once";
}

}  // namespace bingo
