/*
 * Converts between int lists and untyped values, builds booster records, and maps card positions,
 * which run down one column before starting the next.
 */
#include "rules/offlinegameplay/sfs/OfflineSFSUtils.h"

namespace bingo {

platform::Value OfflineSFSUtils::intVecToArr(const std::vector<int>& list) {
    platform::Value out = platform::Value::array();
    for (int v : list) {
        out.push(v);
    }
    return out;
}

std::vector<int> OfflineSFSUtils::arrToIntVec(const platform::Value& list) {
    std::vector<int> out;
    if (list.isArray()) {
        out.reserve(list.length());
        for (const platform::Value& v : list.elements()) {
            out.push_back(v.toInt());
        }
    }
    return out;
}

// Inverse of getPos() for non-negative positions: with 5 rows, position 13 is column 2, row 3, and
// 2 * 5 + 3 gives 13 again. A row count of zero or less gives {0, 0} instead of dividing by zero.
std::pair<int, int> OfflineSFSUtils::getIndices(int pos, int numRows) {
    if (numRows <= 0) {
        return {0, 0};
    }
    return {pos / numRows, pos % numRows};
}

platform::Value OfflineSFSUtils::cardBoostersToArray(const std::vector<OfflineSFSBoosterPlacement>& placements,
                                                     const std::vector<platform::Value>& extras) {
    platform::Value out = platform::Value::array();
    for (std::size_t i = 0; i < placements.size(); ++i) {
        platform::Value record = platform::Value::object();
        record.set("type", placements[i].type);
        record.set("id", placements[i].id);
        record.set("pos", placements[i].pos);
        // Extras pair with placements by index and may be fewer. Their keys are set last, so an
        // extra "pos" would replace the placement's own.
        if (i < extras.size() && extras[i].isObject()) {
            for (const std::string& key : extras[i].keys()) {
                record.set(key, extras[i].get(key));
            }
        }
        out.push(record);
    }
    return out;
}

}  // namespace bingo
