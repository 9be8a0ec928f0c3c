/*
 * Replays a card's marks on a ring of socks, and checks the gift shop's prices and purchases.
 * replay feeds each mark's die and ball to apply, which changes the ring in place, and heldSum,
 * allFilled and won read the result. Since each turn starts from where the last one ended, the
 * marks must come in the order they were made.
 */
#include "rules/special/XmasRoomRules.h"

#include <algorithm>
#include <cmath>

namespace bingo {

bool XmasRoomRules::apply(Ring& ring, int die, int ballValue) {
    // The second modulo keeps the turn between 0 and SOCKS - 1 for a negative die too: -1 becomes
    // SOCKS - 1.
    const int turns = ((die % SOCKS) + SOCKS) % SOCKS;
    std::rotate(ring.order.begin(), ring.order.begin() + turns, ring.order.end());
    int& held = ring.held[static_cast<std::size_t>(ring.underChute())];
    // A filled sock keeps its ball and the new one is dropped, but the ring stays turned for the
    // next mark.
    if (held != 0) return false;
    held = ballValue;
    return true;
}

XmasRoomRules::Ring XmasRoomRules::replay(const std::vector<int>& marks, const std::vector<int>& dice,
                                          const std::vector<int>& balls) {
    Ring ring;
    for (int pos : marks) {
        if (pos < 0 || static_cast<std::size_t>(pos) >= dice.size() || static_cast<std::size_t>(pos) >= balls.size())
            continue;
        apply(ring, dice[static_cast<std::size_t>(pos)], balls[static_cast<std::size_t>(pos)]);
    }
    return ring;
}

int XmasRoomRules::heldSum(const Ring& ring) {
    int sum = 0;
    for (int value : ring.held)
        sum += value;
    return sum;
}

bool XmasRoomRules::allFilled(const Ring& ring) {
    // Entry 0 is left out here, though heldSum counts it.
    return std::all_of(ring.held.begin() + 1, ring.held.end(), [](int value) { return value != 0; });
}

bool XmasRoomRules::won(const Ring& ring, int cellsMarked, int cells) {
    return allFilled(ring) || (cells > 0 && cellsMarked >= cells);
}

int XmasRoomRules::ballType(int value) {
    if (value == 1000) return 3;
    return value == 500 ? 2 : 1;
}

bool XmasRoomRules::validBall(int value) {
    return std::find(std::begin(BALL_VALUES), std::end(BALL_VALUES), value) != std::end(BALL_VALUES);
}

std::vector<std::string> XmasRoomRules::giftIds() {
    std::vector<std::string> ids;
    for (int i = 1; i <= GIFTS; ++i)
        ids.push_back(std::to_string(i));
    return ids;
}

bool XmasRoomRules::isGift(const std::string& itemId) {
    const auto ids = giftIds();
    return std::find(ids.begin(), ids.end(), itemId) != ids.end();
}

int XmasRoomRules::price(const platform::Value& storeInfo, const std::string& itemId) {
    const auto entry = storeInfo.isObject() ? storeInfo.get(itemId) : platform::Value();
    const double value = entry.isNumber() ? entry.toNumber() : (entry.isString() ? entry.toNumber() : 0.0);
    // The bounds keep the cast within int; fractions are cut, so 99.9 gives 99.
    if (!std::isfinite(value) || value < 0 || value > 1e9) return 0;
    return static_cast<int>(value);
}

std::string XmasRoomRules::judgeBuy(const std::string& itemId, int balance, int price, int ownedCount) {
    if (!isGift(itemId)) return "itm_id is no gift of the shop";
    if (ownedCount > 0) return "the gift is owned already";
    if (balance < price) return "the balance does not cover the price";
    return {};
}

}  // namespace bingo
