/*
 * Answers two questions about the gift lists: where a gift stands and whether all are owned.
 */
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCollectionVO.h"

#include <algorithm>

namespace bingo {

int SplRoom2014XmasCollectionVO::indexOf(const std::string& itemId) const {
    const auto it = std::find(itemIds.begin(), itemIds.end(), itemId);
    return it == itemIds.end() ? -1 : static_cast<int>(it - itemIds.begin());
}

bool SplRoom2014XmasCollectionVO::allOwned() const {
    // all_of is true for an empty list, so a shop without gifts is ruled out first.
    return !itemBoughtFlags.empty() &&
           std::all_of(itemBoughtFlags.begin(), itemBoughtFlags.end(), [](bool owned) { return owned; });
}

}  // namespace bingo
