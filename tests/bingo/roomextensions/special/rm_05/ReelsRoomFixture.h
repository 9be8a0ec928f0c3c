#pragma once

#include "bingo/roomextensions/special/rm_05/SplRoom05CardMediator.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05CardView.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05CellView.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05RoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"
#include "rules/special/SlotReelsRules.h"

namespace bingo::testing {

// The slot-reels room entered with its own configuration and art, its cards bound to the room's
// own card mediator (which reports free cells and releases a waiting claim).
class ReelsRoomFixture
    : public ThemedRoomFixture<SplRoom05RoomModel, SplRoom05CardView, SplRoom05CellView, SplRoom05CardMediator,
                               SlotReelsRules::COLUMNS, SlotReelsRules::ROWS> {
protected:
    void setUpReelsRoom(int scale = 1) { setUpRoom("rm_05", "163", "room_5_special", scale); }

    // A card with item id itemId whose target cells are the given ones (hidden 1), every other
    // cell hiding the other symbol "other" names (2 to 5); marks in daub order.
    static platform::Value reelsRecord(int itemId, const std::vector<int>& targets, const std::vector<int>& marks = {},
                                       int other = SlotReelsRules::HIDDEN_FIRST_OTHER) {
        std::vector<int> set1(SlotReelsRules::CELLS, other);
        for (int id : targets)
            set1[static_cast<std::size_t>(id)] = SlotReelsRules::HIDDEN_TARGET;
        auto record = themedRecord(marks, true, itemId);
        record.set("bhid_set1", list(set1));
        return record;
    }

    // The collection popup as its mediator fills it at the level: the five symbols' counts of the
    // goal, the one just won (0 for none) and the levels [mandatory, player's count, reward, goal].
    template <typename PopupT>
    std::shared_ptr<OpenedPopup<PopupT>> openSymbols(int level, const std::vector<int>& counts, int goal, int won,
                                                     const std::vector<std::array<int, 4>>& levels) {
        const auto k = ModelKeys::vo();
        auto vo = collectionVO("room_5_special");
        vo->setLevel(k, level);
        vo->setMaxLevel(k, static_cast<int>(levels.size()));
        vo->setRewardQty(k, "+1000");
        vo->setLevelsMasterData(k, levels);
        std::vector<std::shared_ptr<PopupVOProfileCollectionItem>> items;
        for (int count : counts) {
            items.push_back(std::make_shared<PopupVOProfileCollectionItem>());
            items.back()->count = count;
            items.back()->targetCount = goal;
            items.back()->displayCount = goal;
            items.back()->state = count >= goal ? 1 : count > 0 ? 2 : 3;
        }
        vo->setItems(k, items);
        if (won > 0) vo->recentlyAddedItems.set(std::to_string(won), 1);
        return showPopup<PopupT>(vo);
    }

    // Row 0 of every column hides the target.
    static std::vector<int> topRow() { return {0, 5, 10, 15, 20}; }

    static std::vector<int> symbols(const std::shared_ptr<SplRoom05CardView>& card) {
        std::vector<int> out;
        for (const auto& reel : card->reels())
            out.push_back(reel->currentSymbol());
        return out;
    }
    static std::vector<bool> locks(const std::shared_ptr<SplRoom05CardView>& card) {
        std::vector<bool> out;
        for (const auto& reel : card->reels())
            out.push_back(reel->locked());
        return out;
    }
};

}  // namespace bingo::testing
