/*
 * Moves a card's gifts along its conveyor mark by mark, and makes and checks the piece orders of
 * the tree collection. play() runs one Belt through mark(), which changes it in place, until the
 * target is collected or the marks run out. newOrder() and judgeOrder() hold to the same rule for
 * the last level, so a change to one needs the other.
 */
#include "rules/special/GiftConveyorRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bingo {

bool GiftConveyorRules::Belt::holdsGift() const {
    return std::any_of(slots.begin(), slots.end(), [](int kind) { return kind > 0; });
}

GiftConveyorRules::Step GiftConveyorRules::mark(Belt& belt, int column, int gift) {
    Step step;
    if (belt.holdsGift()) {
        step.moved = true;
        // Runs from the pick-up end so that a slot is copied on before it is overwritten. The old
        // content of PICKUP can go, as each call empties that slot below.
        for (int k = PICKUP; k > 0; --k)
            belt.slots[static_cast<std::size_t>(k)] = belt.slots[static_cast<std::size_t>(k - 1)];
        belt.slots[0] = 0;
    }
    // The carrier's gift leaves the conveyor as the pick-up starts, so the next move never waits
    // for a slide that cannot come.
    if (belt.slots[PICKUP] > 0) {
        step.pickedUp = belt.slots[PICKUP];
        belt.slots[PICKUP] = 0;
        ++belt.collected;
    }
    // The drop comes after the move: with slots 2, 0, 0, 5, 0 and gift 3 in column 1, the belt
    // becomes 0, 2, 0, 0, 5, the 5 is collected, and the 3 is lost because the 2 now lies in slot
    // 1.
    if (gift <= 0 || column < 0 || column >= COLUMNS) return step;
    auto& slot = belt.slots[static_cast<std::size_t>(column)];
    if (slot == 0) {
        slot = gift;
        step.dropped = gift;
    } else {
        step.lost = gift;
    }
    return step;
}

GiftConveyorRules::Belt GiftConveyorRules::play(const std::vector<int>& gifts, const std::vector<int>& marks,
                                                int target) {
    Belt belt;
    for (int cell : marks) {
        if (cell < 0 || cell >= CELLS) continue;
        const int gift = static_cast<std::size_t>(cell) < gifts.size() ? gifts[static_cast<std::size_t>(cell)] : 0;
        mark(belt, cell / ROWS, gift);
        if (target >= 1 && belt.collected >= target) break;
    }
    return belt;
}

bool GiftConveyorRules::wins(int collected, int target, bool allMarked) {
    return (target >= 1 && collected >= target) || allMarked;
}

int GiftConveyorRules::target(const platform::Value& extra) {
    const auto value = extra.isObject() ? extra.get(TARGET_KEY) : platform::Value();
    if (!value.isNumber()) return 0;
    const double d = value.toNumber();
    // The upper bound, 80, also keeps the cast in range; 2.5 or 81 reads as no target.
    return std::isfinite(d) && d == std::floor(d) && d >= 1 && d <= CELLS * SLOTS ? static_cast<int>(d) : 0;
}

bool GiftConveyorRules::validGifts(const std::vector<int>& gifts) {
    return gifts.size() == static_cast<std::size_t>(CELLS) &&
           std::all_of(gifts.begin(), gifts.end(), [](int g) { return g >= 0 && g <= GIFT_KINDS; });
}

std::vector<int> GiftConveyorRules::newOrder(int count, bool lastLevel, const std::function<int(int)>& randomBelow) {
    std::vector<int> order(static_cast<std::size_t>(std::max(0, count)));
    std::iota(order.begin(), order.end(), 1);
    // At the last level the last piece stays out of the shuffle and comes last.
    const int shuffled = lastLevel ? count - 1 : count;
    for (int i = shuffled - 1; i > 0; --i) {
        // The clamp keeps an answer outside 0 to i from indexing past the part still being
        // shuffled.
        const int j = std::clamp(randomBelow(i + 1), 0, i);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
    return order;
}

std::string GiftConveyorRules::judgeOrder(const std::vector<int>& order, int count, bool lastLevel) {
    if (count < 1) return "the level has no pieces";
    if (order.size() != static_cast<std::size_t>(count)) return "the order does not hold the level's pieces";
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // Once sorted, a valid order reads 1, 2, 3 and so on; 1, 1, 3 fails at the second place.
    for (int i = 0; i < count; ++i)
        if (sorted[static_cast<std::size_t>(i)] != i + 1) return "the order does not hold each piece once";
    if (lastLevel && order.back() != count) return "the last level's last piece is not last";
    return {};
}

}  // namespace bingo
