#pragma once

#include <string>
#include <vector>

#include "bingo/vo/popups/PopupVOCollection.h"

namespace bingo {

// The gift shop's record: the twelve gifts in order with their prices from the room's own
// catalogue and whether the player owns them, the balance of the room's money and the chips of
// the level's reward.
class SplRoom2014XmasCollectionVO : public PopupVOCollection {
public:
    using PopupVOCollection::PopupVOCollection;

    std::vector<std::string> itemIds;
    std::vector<int> itemCosts;
    std::vector<bool> itemBoughtFlags;
    int moneyLeft = 0;
    int chipsReward = 0;

    // The index of a gift, -1 for none.
    int indexOf(const std::string& itemId) const;
    bool allOwned() const;
};

}  // namespace bingo
