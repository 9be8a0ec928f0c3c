/*
 * Counts marks per card row and derives from those counts each block's frame, the ball's place and
 * whether all blocks are broken.
 */
#include "rules/special/CrackRoomRules.h"

#include <algorithm>

namespace bingo {

int CrackRoomRules::rowOf(int cellId) {
    return cellId >= 0 && cellId < CELLS ? cellId % ROWS : -1;
}

CrackRoomRules::Counts CrackRoomRules::counts(const std::vector<int>& markedCells) {
    Counts out{};
    std::vector<int> seen;
    for (int id : markedCells) {
        const int row = rowOf(id);
        // A repeated id must not count, or one cell listed twice would break a block alone.
        if (row < 0 || std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        ++out[static_cast<std::size_t>(row)];
    }
    return out;
}

int CrackRoomRules::frameOf(int count) {
    if (count <= 0) return FRAME_INTACT;
    return count == 1 ? FRAME_CRACKED : FRAME_BROKEN;
}

int CrackRoomRules::ballTarget(const Counts& counts, int ballPos) {
    // With counts 2, 2, 1, 0, 0 a ball at 0 comes to rest at 2, and one at 3 stays there.
    int target = std::max(0, ballPos);
    while (target < ROWS && counts[static_cast<std::size_t>(target)] >= BROKEN)
        ++target;
    return std::min(target, BALL_GONE);
}

bool CrackRoomRules::allBroken(const Counts& counts) {
    return std::all_of(counts.begin(), counts.end(), [](int count) { return count >= BROKEN; });
}

}  // namespace bingo
