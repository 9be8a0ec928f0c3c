#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

namespace bingo {

// The slot-reels room's rules: each card has a target symbol (its "item_id" - 1) and one reel per
// column; a marked cell spins its column's reel to the symbol the cell hides, and a reel that
// lands on the target locks. Hidden set 1 holds 1 for a cell hiding the target and 2 to 5 for
// one of the four other symbols, so a card built again from its record hides the same symbols.
// Shared by the card, the game server that deals and judges it, and the tests.
class SlotReelsRules {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 5;
    static constexpr int CELLS = COLUMNS * ROWS;
    static constexpr int SYMBOLS = 5;
    static constexpr int HIDDEN_TARGET = 1;
    static constexpr int HIDDEN_FIRST_OTHER = 2;
    static constexpr int HIDDEN_MAX = HIDDEN_FIRST_OTHER + SYMBOLS - 2;
    static constexpr int NO_SYMBOL = -1;

    struct Reel {
        int symbol = 0;
        bool locked = false;
        bool operator==(const Reel&) const = default;
    };
    using Reels = std::array<Reel, COLUMNS>;

    // The target symbol of a card's item id (1 to 5); NO_SYMBOL for any other.
    static int targetSymbol(int itemId);
    // The symbols other than the target, in increasing order.
    static std::vector<int> otherSymbols(int target);
    // The symbol a cell hides: the target for HIDDEN_TARGET, the other symbol its value names,
    // and for a value that names none one picked by the cell's id (never the target).
    static int cellSymbol(int target, int hidden, int cellId);
    // What a column's reel shows before any mark: never the target, the same for the same card.
    static int startSymbol(int target, int cardId, int column);
    // The reels after the marks in daub order: each unlocked reel shows its last marked cell's
    // symbol and locks on the target. hidden has CELLS entries; marks outside the card are skipped.
    static Reels replay(int target, int cardId, const std::vector<int>& hidden, const std::vector<int>& marks);
    static bool allLocked(const Reels& reels);

    // Hidden set 1 of a new card: one or two target cells in every column, the others one of the
    // other four symbols each.
    static std::vector<int> deal(std::mt19937& random);
    // Empty when every column holds a marked target cell; otherwise why not.
    static std::string judgeClaim(const std::vector<int>& hidden, const std::vector<bool>& marked);
};

}  // namespace bingo
