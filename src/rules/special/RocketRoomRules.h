#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bingo {

// The rocket room's rules on its 4 x 4 card (cell = column x 4 + row): a rocket launched at a
// cell in its column, row or diagonal flies there and marks every cell on its way; any other
// target blows it up. Shared by the card that flies the rocket, the game server that judges the
// flight and the saved rocket, and the tests.
class RocketRoomRules {
public:
    static constexpr int COLUMNS = 4;
    static constexpr int ROWS = 4;
    static constexpr int CELLS = COLUMNS * ROWS;
    // The saved rocket position of a card without one.
    static constexpr int TYPE_NO_PATH = -1;
    static constexpr int TYPE_HORIZONTAL = 1;
    static constexpr int TYPE_VERTICAL = 2;
    static constexpr int TYPE_DIAGONAL_DOWN = 3;
    static constexpr int TYPE_DIAGONAL_UP = 4;

    // rocketDir_UP ... rocketDir_UP_LEFT: the turn of the rocket's art, which rests pointing up.
    static constexpr double ROCKET_DIR_UP = 15;
    static constexpr double ROCKET_DIR_DOWN = -162;
    static constexpr double ROCKET_DIR_RIGHT = 107;
    static constexpr double ROCKET_DIR_LEFT = -73;
    static constexpr double ROCKET_DIR_DOWN_RIGHT = 154;
    static constexpr double ROCKET_DIR_DOWN_LEFT = -112;
    static constexpr double ROCKET_DIR_UP_RIGHT = 61;
    static constexpr double ROCKET_DIR_UP_LEFT = -25;

    struct Flight {
        // Added to the position for each cell of the walk.
        int step;
        int pathType;
        double angle;
        // Rocket's cell to target, both included.
        std::vector<int> walk;
        bool operator==(const Flight&) const = default;
    };

    static bool validCell(int pos) { return pos >= 0 && pos < CELLS; }
    // The flight from the rocket's cell to the target; none when they share no line (or are the
    // same cell, or either is off the card).
    static std::optional<Flight> flight(int rocket, int target);
    // The flight's cells not marked yet, in flight order: what the rocket reports it marked.
    template <typename Marked>
    static std::vector<int> newlyMarked(const Flight& flight, Marked marked) {
        std::vector<int> out;
        for (int pos : flight.walk)
            if (!marked(pos)) out.push_back(pos);
        return out;
    }
    // The rocket's reported flight (its cell, the cells it marked and its path type) checked
    // against the card's marks before it: empty when a marked target in line with the rocket
    // (the tapped cell) has every reported cell, each unmarked, on its walk with that path type;
    // otherwise the reason.
    static std::string judgeFlight(int rocket, const std::vector<int>& positions, int pathType,
                                   const std::vector<bool>& marked);
};

}  // namespace bingo
