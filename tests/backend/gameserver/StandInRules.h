#pragma once

// Test-only rules for the loopback server: numbers column by column from each column's range, and
// a bingo on any full column or row. The game's own dealing and patterns replace it in production.

#include "backend/gameserver/BingoRules.h"
#include "backend/gameserver/GameRoomSettings.h"

#include <algorithm>
#include <numeric>

namespace testsupport {

class StandInRules : public backend::BingoRules {
public:
    std::vector<int> dealCard(const backend::GameRoomSettings& room, std::mt19937& random) override
    {
        std::vector<int> numbers;
        for (int col = 0; col < room.cols; ++col) {
            std::vector<int> pool(15);
            std::iota(pool.begin(), pool.end(), col * 15 + 1);
            std::shuffle(pool.begin(), pool.end(), random);
            numbers.insert(numbers.end(), pool.begin(), pool.begin() + room.rows);
        }
        return numbers;
    }

    bool isBingo(const backend::GameRoomSettings& room, const std::vector<bool>& marked) override
    {
        return bingoOn(room.cols, room.rows, marked);
    }

    static bool bingoOn(int cols, int rows, const std::vector<bool>& marked)
    {
        for (int col = 0; col < cols; ++col) {
            bool full = true;
            for (int row = 0; row < rows; ++row)
                full = full && marked[col * rows + row];
            if (full)
                return true;
        }
        for (int row = 0; row < rows; ++row) {
            bool full = true;
            for (int col = 0; col < cols; ++col)
                full = full && marked[col * rows + row];
            if (full)
                return true;
        }
        return false;
    }
};

}
