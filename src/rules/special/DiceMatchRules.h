#pragma once

#include <array>
#include <random>
#include <vector>

namespace bingo {

// The dice-match room's rules: every cell of a 5 x 5 card hides a die value from 1 to 6; five
// dice stand beside the card, one a row. A mark rolls its row's die to the cell's value, and
// scores a match when at least one other die already shows that value. Five matches, or every
// cell marked, make the card's bingo. Shared by the card, the game server that deals the values
// and judges the claim, and the tests.
class DiceMatchRules {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 5;
    static constexpr int CELLS = COLUMNS * ROWS;
    static constexpr int FACES = 6;
    static constexpr int MATCHES = 5;

    using Faces = std::array<int, ROWS>;

    // One die value (1 to 6) a cell, column-major.
    static std::vector<int> deal(std::mt19937& random);
    // Whether setting a die to value scores: a value above 0 that at least two of the faces show
    // (the die just set among them).
    static bool scores(const Faces& faces, int value);

    // The dice and the matches after the marks, in their order: each valid cell id once, its
    // value from values (column-major); marks after the fifth match roll dice but score no more.
    struct Replay {
        Faces faces{};
        int matches = 0;
        int marked = 0;
        // The face of the last match scored, 0 for none.
        int lastMatchFace = 0;
    };
    static Replay replay(const std::vector<int>& values, const std::vector<int>& marks);
    static bool complete(const Replay& replay) { return replay.matches >= MATCHES || replay.marked >= CELLS; }
};

}  // namespace bingo
