#pragma once

#include <utility>
#include <vector>

#include "platform/value/Value.h"
#include "rules/offlinegameplay/sfs/OfflineSFSBoosterPlacement.h"

namespace bingo {

// Position and list helpers shared by the parts of the local game server.
class OfflineSFSUtils {
public:
    static platform::Value intVecToArr(const std::vector<int>& list);
    // A list of numbers from an untyped list; anything else gives an empty list.
    static std::vector<int> arrToIntVec(const platform::Value& list);
    // {column, row} of a position on a card of the given row count.
    static std::pair<int, int> getIndices(int pos, int numRows);
    static int getPos(int column, int row, int numRows) { return column * numRows + row; }
    // One card's placements as wire records {type, id, pos}, each with the keys of its extra
    // record when there is one.
    static platform::Value cardBoostersToArray(const std::vector<OfflineSFSBoosterPlacement>& placements,
                                               const std::vector<platform::Value>& extras);
};

}  // namespace bingo
