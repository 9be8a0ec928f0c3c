#pragma once

#include "bingo/roomextensions/special/rm_18/SplRoom18CardMediator.h"
#include "bingo/roomextensions/special/rm_18/SplRoom18CardView.h"
#include "bingo/roomextensions/special/rm_18/SplRoom18Collection.h"
#include "bingo/roomextensions/special/rm_18/SplRoom18RoomModel.h"
#include "bingo/support/ThemedRoomFixture.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/mvc/BaseView.h"
#include "rules/special/PrinceRoomRules.h"

namespace bingo::testing {

// The prince room entered with its own configuration and art, its 4 x 5 cards bound to the
// room's own card mediator and the player in the running game. Cell id k holds
// (k / 5) x 15 + k % 5 + 1.
class PrinceRoomFixture
    : public ThemedRoomFixture<SplRoom18RoomModel, SplRoom18CardView, CellView, SplRoom18CardMediator,
                               PrinceRoomRules::COLUMNS, PrinceRoomRules::ROWS> {
protected:
    void setUpPrinceRoom(int scale = 1, const std::string& extra = "") {
        setUpRoom("rm_18", "art_rm_18", "room_18_special", scale, extra);
        room->setUserActiveGameStatus(ModelKeys::model(), true);
    }

    static platform::Value princeRecord(const std::vector<int>& marks = {}, bool active = true) {
        return themedRecord(marks, active);
    }

    // The collection popup as its mediator fills it at the level, with the player's count of the
    // item; won: the count won in the last game. Levels are [mandatory, player's count, reward,
    // required]; the count goes into the current level's row.
    std::shared_ptr<OpenedPopup<SplRoom18Collection>> openTales(int level, int count, int won,
                                                                const std::shared_ptr<RoomCollection>& collection,
                                                                bool completed = false, bool claimed = false,
                                                                PrinceRoomRules::Random random = {}) {
        const auto k = ModelKeys::vo();
        auto vo = collectionVO("room_18_special");
        vo->roomConfig = room->config();
        vo->setRoomId(k, "18");
        vo->setLevel(k, level);
        vo->setMaxLevel(k, 3);
        vo->setCompleted(k, completed);
        vo->setClaimed(k, claimed);
        std::vector<std::array<int, 4>> levels = {{1, 0, 600, 5}, {1, 0, 1200, 10}, {1, 0, 2500, 30}};
        levels[static_cast<std::size_t>(level - 1)][1] = count;
        vo->setLevelsMasterData(k, levels);
        if (won > 0) vo->recentlyAddedItems.set("1", won);
        return showPopup<SplRoom18Collection>(vo, [&](OpenedPopup<SplRoom18Collection>& popup) {
            // What the popup asks of the back end, as its mediator would pass it on.
            popup.addEventListener(core::BaseView::DISPATCH_CONTEXT_EVENT, [this](platform::events::Event& e) {
                auto inner = static_cast<core::GameEvent&>(e).eventData()->data().native<core::AMFServerCallEvent>();
                if (inner && inner->meta()->api() == "Collections.saveExtra")
                    saves.push_back(inner->eventData()->data());
            });
            popup.setRoomCollection(collection);
            if (random) popup.setRandom(std::move(random));
        });
    }

    // The saved lists the popups sent, in order.
    std::vector<platform::Value> saves;
};

}  // namespace bingo::testing
