#pragma once

#include <vector>

namespace backend {

struct GameRoomSettings;

// How the room extension deals cards and judges a bingo. Cells are numbered column by column.
class BingoRules {
public:
    virtual ~BingoRules() = default;

    // count cards of cols × rows ball numbers each, column by column.
    virtual std::vector<std::vector<int>> dealCards(const GameRoomSettings& room, int count) = 0;
    // Whether the marked cells (one flag per cell, same order) complete one of the room's patterns.
    virtual bool isBingo(const GameRoomSettings& room, const std::vector<bool>& marked) = 0;
};

}  // namespace backend
