#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The socks-and-dice room's rules on its 4 x 4 card (cell = column x 4 + row): every cell hides
// a die (1-6) and a money ball ($100, $500 or $1000). A mark turns a ring of five socks by its
// die, and its ball drops into the sock that stops under the chute; a sock keeps the first ball
// that lands in it and later ones are lost. The card claims once every sock holds a ball or every
// cell is marked, and wins what its socks hold as the room's money (collection item "14"), which
// buys the twelve gifts of the room's shop. Shared by the card, the game server that deals the
// sets and judges the claim, the back end's shop, and the tests.
class XmasRoomRules {
public:
    static constexpr const char* ROOM = "xmas_2014";
    static constexpr const char* CONFIG_ASSET = "cfg_xmas_2014";
    static constexpr int COLUMNS = 4;
    static constexpr int ROWS = 4;
    static constexpr int CELLS = COLUMNS * ROWS;
    static constexpr int SOCKS = 5;
    static constexpr int DIE_MIN = 1;
    static constexpr int DIE_MAX = 6;
    static constexpr int BALL_VALUES[] = {100, 500, 1000};
    static constexpr int BALL_MIN = 100;
    static constexpr int BALL_MAX = 1000;
    // The room's money and the gifts of its shop, as collection items.
    static constexpr const char* MONEY_ITEM = "14";
    static constexpr int GIFTS = 12;

    // The sock ring: the sock types (1-5) in list order, position 0 under the chute, and the
    // ball value each type holds (0 for none).
    struct Ring {
        std::array<int, SOCKS> order{1, 2, 3, 4, 5};
        std::array<int, SOCKS + 1> held{};
        bool operator==(const Ring&) const = default;
        int underChute() const { return order[0]; }
    };

    // One mark: the ring turns by the die (the first sock moves to the end die mod 5 times), then
    // the sock under the chute keeps the ball unless it holds one. Answers whether it kept it.
    static bool apply(Ring& ring, int die, int ballValue);
    // The ring after the marked cells in marking order; cells outside the sets are skipped.
    static Ring replay(const std::vector<int>& marks, const std::vector<int>& dice, const std::vector<int>& balls);
    static int heldSum(const Ring& ring);
    static bool allFilled(const Ring& ring);
    static bool won(const Ring& ring, int cellsMarked, int cells);
    // 1000 gives 3, 500 gives 2, any other value 1.
    static int ballType(int value);
    static bool validBall(int value);

    // The shop's catalogue: a gift id "1" to "12" and its price from collection level 1's
    // "store_info" (a missing or unreadable entry reads as 0).
    static std::vector<std::string> giftIds();
    static bool isGift(const std::string& itemId);
    static int price(const platform::Value& storeInfo, const std::string& itemId);
    // Why a buy is refused, empty when it holds: the gift is unknown, owned or above the balance.
    static std::string judgeBuy(const std::string& itemId, int balance, int price, int ownedCount);
};

}  // namespace bingo
