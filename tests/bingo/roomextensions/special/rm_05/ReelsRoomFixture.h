#pragma once

#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05CardMediator.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05CardView.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05CellView.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05RoomModel.h"
#include "rules/special/SlotReelsRules.h"

namespace bingo::testing {

// The slot-reels room entered with its own configuration and art, its cards bound to the room's
// own card mediator (which reports free cells and releases a waiting claim).
class ReelsRoomFixture : public WalkerRoomFixture<SplRoom05RoomModel, SplRoom05CardView, SplRoom05CellView> {
protected:
    void setUpReelsRoom(int scale = 1) {
        setUpRoom("rm_05", "163", "room_5_special", scale);
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<SplRoom05CardView>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom05CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom05CardMediator>());
    }

    // A card with item id itemId whose target cells are the given ones (hidden 1), every other
    // cell hiding the other symbol "other" names (2 to 5); marks in daub order.
    static platform::Value reelsRecord(int itemId, const std::vector<int>& targets, const std::vector<int>& marks = {},
                                       int other = SlotReelsRules::HIDDEN_FIRST_OTHER) {
        std::vector<int> set1(SlotReelsRules::CELLS, other);
        for (int id : targets)
            set1[static_cast<std::size_t>(id)] = SlotReelsRules::HIDDEN_TARGET;
        auto record = cardRecord(list(set1), list(std::vector<int>(SlotReelsRules::CELLS, 0)), marks);
        record.set("item_id", itemId);
        return record;
    }

    // The collection popup as its mediator fills it at the level: the five symbols' counts of the
    // goal, the one just won (0 for none) and the levels [mandatory, player's count, reward, goal].
    template <typename PopupT>
    std::shared_ptr<OpenedPopup<PopupT>> openSymbols(int level, const std::vector<int>& counts, int goal, int won,
                                                     const std::vector<std::array<int, 4>>& levels) {
        const auto k = ModelKeys::vo();
        auto vo = std::make_shared<PopupVOCollection>(std::string("room_5_special"));
        auto classes = platform::Value::object();
        for (const auto& [key, cls] : room->loadedClasses())
            classes.set(key, cls);
        vo->loadedClasses = classes;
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
        auto shown = std::make_shared<OpenedPopup<PopupT>>();
        shown->useLocale(realLocale());
        shown->setRoomModel(room);
        shown->init(vo);
        root->addChild(shown);
        if (shown->art()) shown->art()->setVisible(true);
        popups.push_back(shown);
        return shown;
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
