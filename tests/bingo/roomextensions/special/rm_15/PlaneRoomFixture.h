#pragma once

#include <map>

#include "bingo/roomextensions/special/rm_15/SplRoom15CardMediator.h"
#include "bingo/roomextensions/special/rm_15/SplRoom15CardView.h"
#include "bingo/roomextensions/special/rm_15/SplRoom15Collection.h"
#include "bingo/roomextensions/special/rm_15/SplRoom15RoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"
#include "rules/special/PlaneRoomRules.h"

namespace bingo::testing {

// The plane room entered with its own configuration and art, its 4 x 4 cards bound to the room's
// own card mediator and the player in the running game. Cell id k holds (k / 4) x 15 + k % 4 + 1.
class PlaneRoomFixture
    : public ThemedRoomFixture<SplRoom15RoomModel, SplRoom15CardView, CellView, SplRoom15CardMediator,
                               PlaneRoomRules::COLUMNS, PlaneRoomRules::ROWS> {
protected:
    // extra: the room's targets; a room whose settings give none when empty.
    void setUpPlaneRoom(int scale = 1, const std::string& extra = R"({"req_city": 3})") {
        setUpRoom("rm_15", "art_rm_15", "room_15_special", scale, extra);
        room->setUserActiveGameStatus(ModelKeys::model(), true);
    }

    // A card record with these dice (one per cell; all 1 when empty), marks in daub order.
    static platform::Value planeRecord(const std::vector<int>& dice = {}, const std::vector<int>& marks = {},
                                       int itemId = 0, bool active = true) {
        auto record = themedRecord(marks, active, itemId);
        record.set("bhid_set1", list(dice.empty() ? std::vector<int>(PlaneRoomRules::CELLS, 1) : dice));
        return record;
    }

    // The suitcase popup as its mediator fills it at the level: the player's count of each of the
    // level's souvenirs; won: souvenir -> count won in the round just ended. Levels are
    // [mandatory, player's count, reward, required].
    std::shared_ptr<OpenedPopup<SplRoom15Collection>> openSuitcases(int level, const std::vector<int>& counts,
                                                                    const std::map<int, int>& won = {},
                                                                    bool completed = false, bool claimed = false) {
        const auto k = ModelKeys::vo();
        auto vo = collectionVO("room_15_special");
        vo->setLevel(k, level);
        vo->setMaxLevel(k, 3);
        vo->setCompleted(k, completed);
        vo->setClaimed(k, claimed);
        vo->setRewardQty(k, "+1500 Chips");
        vo->setLevelsMasterData(k, {{7, 0, 750, 1}, {14, 0, 1500, 1}, {21, 0, 3000, 1}});
        vo->setItems(k, countedItems(counts));
        for (const auto& [item, count] : won)
            vo->recentlyAddedItems.set(std::to_string(item), count);
        return showPopup<SplRoom15Collection>(vo);
    }
};

}  // namespace bingo::testing
