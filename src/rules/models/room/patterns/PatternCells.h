#pragma once

#include <string>
#include <vector>

namespace bingo {

// The card positions a settings pattern text names, read alike by the room's patterns and the
// game server's bingo check.
class PatternCells {
public:
    static constexpr int TYPE_REGULAR = 0;
    static constexpr int TYPE_LUCKY_BINGO = 1;
    static constexpr int CELL_LUCKY_BINGO = -1;

    // The positions of the text as written ("0,6,12" gives 0, 6, 12).
    static std::vector<int> positionsOf(const std::string& patternText);
    static int getType(const std::vector<int>& cells);
    // The cells of a settings pattern text ("0,6,12"); the lucky-bingo text "-1" gives [0].
    static std::vector<int> cellsOf(const std::string& patternText);
};

}  // namespace bingo
