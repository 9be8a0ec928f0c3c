/*
 * Splits the card into two fixed halves and counts the marks in each against one shared step
 * target. target reads that number from the room configuration, and its -1 for a bad value makes
 * bothArrived answer false.
 */
#include "rules/special/RomanceRoomRules.h"

#include <cmath>

namespace bingo {

const std::array<std::vector<int>, 2>& RomanceRoomRules::cellPositions() {
    static const std::array<std::vector<int>, 2> halves = {
        std::vector<int>{0, 2, 5, 7, 8, 10, 13, 15, 16, 18},
        std::vector<int>{1, 3, 4, 6, 9, 11, 12, 14, 17, 19},
    };
    return halves;
}

int RomanceRoomRules::charIndex(int cellId) {
    for (int id : cellPositions()[BOY])
        if (id == cellId) return BOY;
    return GIRL;
}

int RomanceRoomRules::target(const platform::Value& config) {
    const auto value = config.isObject() ? config.get(TARGET_KEY) : platform::Value();
    if (!value.isNumber()) return -1;
    const double steps = value.toNumber();
    // Finiteness and range are tested before the cast, since converting an out-of-range double to
    // int is undefined. A value of 2.5 fails the floor test and gives -1.
    if (!std::isfinite(steps) || steps != std::floor(steps) || steps < 1 || steps > 10) return -1;
    return static_cast<int>(steps);
}

bool RomanceRoomRules::bothArrived(const std::function<bool(int)>& marked, int target) {
    if (target < 1) return false;
    for (const auto& half : cellPositions()) {
        int count = 0;
        for (int id : half)
            if (marked(id)) ++count;
        if (count < target) return false;
    }
    return true;
}

}  // namespace bingo
