#pragma once

#include <random>
#include <string>
#include <vector>

namespace backend {

struct GameRoomSettings;

// The bingo rules the room extension shares with the local emulation: how a card is dealt and
// whether a card's marks make a bingo. Cells are numbered column by column.
class BingoRules {
public:
    virtual ~BingoRules() = default;

    // cols × rows ball numbers, column by column.
    virtual std::vector<int> dealCard(const GameRoomSettings& room, std::mt19937& random) = 0;
    // Whether the marked cells (one flag per cell, same order) complete one of the room's patterns.
    virtual bool isBingo(const GameRoomSettings& room, const std::vector<bool>& marked) = 0;
};

}
