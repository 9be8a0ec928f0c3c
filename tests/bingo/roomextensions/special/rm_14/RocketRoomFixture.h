#pragma once

#include <map>
#include <optional>

#include "bingo/roomextensions/special/rm_14/SplRoom14CardMediator.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14CardView.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14CellView.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14Collection.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14RoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"
#include "rules/special/RocketRoomRules.h"

namespace bingo::testing {

// The rocket room entered with its own configuration and art, its 4 x 4 cards bound to the
// room's own card mediator. Cell id k holds (k / 4) x 15 + k % 4 + 1.
class RocketRoomFixture
    : public ThemedRoomFixture<SplRoom14RoomModel, SplRoom14CardView, SplRoom14CellView, SplRoom14CardMediator,
                               RocketRoomRules::COLUMNS, RocketRoomRules::ROWS> {
protected:
    void setUpRocketRoom(int scale = 1) { setUpRoom("rm_14", "241", "room_14_special", scale); }

    // A card record: the saved rocket as "bhid_set2" (absent when nullopt), marks in daub order.
    static platform::Value rocketRecord(std::optional<int> savedRocket = RocketRoomRules::TYPE_NO_PATH,
                                        const std::vector<int>& marks = {}, int itemId = 0) {
        auto record = themedRecord(marks, true, itemId);
        record.remove("bhid_set2");
        if (savedRocket) record.set("bhid_set2", list({*savedRocket}));
        return record;
    }

    // The collection popup as its mediator fills it, at the level with the player's counts of
    // the five items; won: item -> count won in the round just ended. Levels are [mandatory,
    // player's count, reward, required].
    std::shared_ptr<OpenedPopup<SplRoom14Collection>> openRocketCollection(
        int level, const std::vector<int>& counts, const std::map<int, int>& won = {}, bool completed = false,
        bool claimed = false,
        const std::vector<std::array<int, 4>>& levels = {{5, 0, 500, 2}, {5, 0, 1000, 3}, {5, 0, 2000, 4}}) {
        const auto k = ModelKeys::vo();
        auto vo = collectionVO("room_14_special");
        vo->setLevel(k, level);
        vo->setMaxLevel(k, static_cast<int>(levels.size()));
        vo->setCompleted(k, completed);
        vo->setClaimed(k, claimed);
        vo->setLevelsMasterData(k, levels);
        vo->setItems(k, countedItems(counts));
        for (const auto& [item, count] : won)
            vo->recentlyAddedItems.set(std::to_string(item), count);
        return showPopup<SplRoom14Collection>(vo);
    }

    // Waits for the card's rocket to be placed, landed or moved.
    bool ready(const std::shared_ptr<SplRoom14CardView>& card) {
        return until([&] { return !card->busy() && !card->isAnim(); });
    }
};

}  // namespace bingo::testing
