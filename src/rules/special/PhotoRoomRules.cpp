/*
 * Supplies the numbers a photo game runs on: the daub that takes the photo, and the player's order
 * of pictures. An order holds the values 1 to 30, while pictureIndex gives a position from 0 to 29
 * within it. newOrder builds such an order and validOrder checks one, either as plain numbers or
 * as a platform value.
 */
#include "rules/special/PhotoRoomRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bingo {

int PhotoRoomRules::threshold(const platform::Value& set1) {
    const auto first = set1.isArray() ? set1.at(0) : platform::Value();
    if (!first.isNumber()) return -1;
    const double d = first.toNumber();
    if (!std::isfinite(d) || d != std::floor(d) || d < 1 || d > 1e6) return -1;
    return static_cast<int>(d);
}

int PhotoRoomRules::pictureIndex(int collected, int takenThisGame) {
    // With 29 collected and 3 taken the sum is 32, which is held at index 29, the last picture.
    return std::clamp(collected + takenThisGame, 0, PICTURES - 1);
}

std::vector<int> PhotoRoomRules::newOrder(const std::function<int(int)>& randomBelow) {
    std::vector<int> order(PICTURES);
    std::iota(order.begin(), order.end(), 1);
    for (int i = PICTURES - 1; i > 0; --i) {
        // The clamp keeps a stray random value inside the list, so the swaps always leave each
        // picture in place once.
        const int j = std::clamp(randomBelow(i + 1), 0, i);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
    return order;
}

bool PhotoRoomRules::validOrder(const std::vector<int>& order) {
    if (order.size() != static_cast<std::size_t>(PICTURES)) return false;
    // Sorting a copy leaves the caller's order intact; a duplicate, gap or foreign value then
    // shows as a mismatch with i + 1.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < PICTURES; ++i)
        if (sorted[static_cast<std::size_t>(i)] != i + 1) return false;
    return true;
}

bool PhotoRoomRules::validOrder(const platform::Value& list) {
    if (!list.isArray()) return false;
    std::vector<int> order;
    for (const auto& v : list.elements()) {
        if (!v.isNumber() || v.toNumber() != std::floor(v.toNumber())) return false;
        order.push_back(v.toInt());
    }
    return validOrder(order);
}

}  // namespace bingo
