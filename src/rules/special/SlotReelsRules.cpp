/*
 * Deals the hidden values of a card, rebuilds its reels from the marks and judges a claim. deal
 * writes the values that replay turns into symbols through cellSymbol, starting from startSymbol,
 * and a reel stops changing at its first target. judgeClaim needs no mark order, because one
 * marked target cell is enough to lock a column.
 */
#include "rules/special/SlotReelsRules.h"

#include <algorithm>

namespace bingo {

int SlotReelsRules::targetSymbol(int itemId) {
    return itemId >= 1 && itemId <= SYMBOLS ? itemId - 1 : NO_SYMBOL;
}

std::vector<int> SlotReelsRules::otherSymbols(int target) {
    std::vector<int> out;
    for (int s = 0; s < SYMBOLS; ++s)
        if (s != target) out.push_back(s);
    return out;
}

// With target 2 the others are 0, 1, 3, 4, so hidden 4 picks index 2, which is symbol 3. A value
// outside that list falls back to the cell id modulo the list's size; without a target,
// HIDDEN_TARGET takes that way too.
int SlotReelsRules::cellSymbol(int target, int hidden, int cellId) {
    if (hidden == HIDDEN_TARGET && target != NO_SYMBOL) return target;
    const auto others = otherSymbols(target);
    const int count = static_cast<int>(others.size());
    const int pick = hidden >= HIDDEN_FIRST_OTHER && hidden - HIDDEN_FIRST_OTHER < count ? hidden - HIDDEN_FIRST_OTHER
                                                                                         : std::max(cellId, 0) % count;
    return others[static_cast<std::size_t>(pick)];
}

int SlotReelsRules::startSymbol(int target, int cardId, int column) {
    const auto others = otherSymbols(target);
    const int count = static_cast<int>(others.size());
    return others[static_cast<std::size_t>((std::max(cardId, 0) + std::max(column, 0)) % count)];
}

SlotReelsRules::Reels SlotReelsRules::replay(int target, int cardId, const std::vector<int>& hidden,
                                             const std::vector<int>& marks) {
    Reels reels;
    for (int c = 0; c < COLUMNS; ++c)
        reels[static_cast<std::size_t>(c)] = {startSymbol(target, cardId, c), false};
    for (int cell : marks) {
        if (cell < 0 || cell >= CELLS || static_cast<std::size_t>(cell) >= hidden.size()) continue;
        auto& reel = reels[static_cast<std::size_t>(cell / ROWS)];
        // Marks after the lock are ignored, so the order of marks decides what an unlocked reel
        // shows but cannot undo a lock.
        if (reel.locked) continue;
        const int h = hidden[static_cast<std::size_t>(cell)];
        reel.symbol = cellSymbol(target, h, cell);
        reel.locked = target != NO_SYMBOL && h == HIDDEN_TARGET;
    }
    return reels;
}

bool SlotReelsRules::allLocked(const Reels& reels) {
    return std::all_of(reels.begin(), reels.end(), [](const Reel& r) { return r.locked; });
}

std::vector<int> SlotReelsRules::deal(std::mt19937& random) {
    std::vector<int> out(CELLS, 0);
    std::uniform_int_distribution<int> other(HIDDEN_FIRST_OTHER, HIDDEN_MAX);
    for (auto& v : out)
        v = other(random);
    // Shuffling the rows and taking the first one or two puts the targets in distinct rows, so
    // each column can lock. Changing the order of the random draws changes the card a given
    // generator state yields.
    for (int c = 0; c < COLUMNS; ++c) {
        std::array<int, ROWS> rows{0, 1, 2, 3, 4};
        std::shuffle(rows.begin(), rows.end(), random);
        const int targets = std::uniform_int_distribution<int>(1, 2)(random);
        for (int k = 0; k < targets; ++k)
            out[static_cast<std::size_t>(c * ROWS + rows[static_cast<std::size_t>(k)])] = HIDDEN_TARGET;
    }
    return out;
}

std::string SlotReelsRules::judgeClaim(const std::vector<int>& hidden, const std::vector<bool>& marked) {
    if (hidden.size() != CELLS || marked.size() != CELLS) return "the card is no slot-reels card";
    for (int c = 0; c < COLUMNS; ++c) {
        bool locked = false;
        for (int r = 0; r < ROWS; ++r) {
            const auto cell = static_cast<std::size_t>(c * ROWS + r);
            locked = locked || (marked[cell] && hidden[cell] == HIDDEN_TARGET);
        }
        if (!locked) return "the reel of column " + std::to_string(c) + " is not locked";
    }
    return {};
}

}  // namespace bingo
