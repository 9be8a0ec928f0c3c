#pragma once

#include <vector>

#include "rules/BingoRoundRules.h"

namespace backend {

struct GameRoomSettings;

// How the room extension deals cards and judges a bingo. Cells are numbered column by column.
class BingoRules {
public:
    virtual ~BingoRules() = default;

    // count cards of cols × rows ball numbers each, column by column.
    virtual std::vector<std::vector<int>> dealCards(const GameRoomSettings& room, int count) = 0;
    // Whether the marked cells (one flag per cell, same order) complete one of the room's patterns.
    bool isBingo(const GameRoomSettings& room, const std::vector<bool>& marked) {
        return findBingo(room, marked).valid;
    }
    // The same test, with the index of the pattern that made the bingo.
    virtual bingo::BingoRoundRules::Bingo findBingo(const GameRoomSettings& room, const std::vector<bool>& marked) = 0;
};

}  // namespace backend
