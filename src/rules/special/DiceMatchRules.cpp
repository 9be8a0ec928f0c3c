/*
 * Deals a card's die values and replays a mark list into the dice, matches and mark count that
 * complete() judges by.
 */
#include "rules/special/DiceMatchRules.h"

#include <algorithm>

namespace bingo {

std::vector<int> DiceMatchRules::deal(std::mt19937& random) {
    std::uniform_int_distribution<int> face(1, FACES);
    std::vector<int> out(CELLS);
    for (int& value : out)
        value = face(random);
    return out;
}

bool DiceMatchRules::scores(const Faces& faces, int value) {
    // Dice not yet rolled are 0, so without the check for a value above 0 they would match each
    // other.
    return value > 0 && std::count(faces.begin(), faces.end(), value) >= 2;
}

DiceMatchRules::Replay DiceMatchRules::replay(const std::vector<int>& values, const std::vector<int>& marks) {
    Replay out;
    std::vector<int> seen;
    for (int id : marks) {
        if (id < 0 || id >= CELLS || static_cast<std::size_t>(id) >= values.size()) continue;
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        ++out.marked;
        const int value = std::clamp(values[static_cast<std::size_t>(id)], 0, FACES);
        // The die is set before scoring because scores() counts it too: with faces 3, 0, 0, 0, 0,
        // a 3 in row 1 makes two and matches. A later mark in the row overwrites the die.
        out.faces[static_cast<std::size_t>(id % ROWS)] = value;
        if (out.matches < MATCHES && scores(out.faces, value)) {
            ++out.matches;
            out.lastMatchFace = value;
        }
    }
    return out;
}

}  // namespace bingo
