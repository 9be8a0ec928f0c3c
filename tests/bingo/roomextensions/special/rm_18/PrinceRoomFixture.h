#pragma once

#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_18/SplRoom18CardMediator.h"
#include "bingo/roomextensions/special/rm_18/SplRoom18CardView.h"
#include "bingo/roomextensions/special/rm_18/SplRoom18Collection.h"
#include "bingo/roomextensions/special/rm_18/SplRoom18RoomModel.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/mvc/BaseView.h"
#include "rules/special/PrinceRoomRules.h"

namespace bingo::testing {

// The prince room entered with its own configuration and art, its 4 x 5 cards bound to the
// room's own card mediator and the player in the running game. Cell id k holds
// (k / 5) x 15 + k % 5 + 1.
class PrinceRoomFixture : public WalkerRoomFixture<SplRoom18RoomModel, SplRoom18CardView, CellView> {
protected:
    void setUpPrinceRoom(int scale = 1, const std::string& extra = "") {
        setUpRoom("rm_18", "art_rm_18", "room_18_special", scale, extra);
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<SplRoom18CardView>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom18CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom18CardMediator>());
        room->setUserActiveGameStatus(ModelKeys::model(), true);
    }

    static platform::Value princeRecord(const std::vector<int>& marks = {}, bool active = true) {
        const auto none = list(std::vector<int>(PrinceRoomRules::CELLS, 0));
        auto record = cardRecord(none, none, marks);
        std::vector<int> numbers;
        for (int id = 0; id < PrinceRoomRules::CELLS; ++id)
            numbers.push_back(numberAt(id));
        record.set("card_nums", list(numbers));
        record.set("bingo_cnt", active ? 0 : 1);
        record.set("active", active ? 1 : 0);
        record.set("rank", active ? -1 : 0);
        return record;
    }

    std::shared_ptr<SplRoom18CardView> joinPrinceCard(const platform::Value& record, unsigned index = 0) {
        record.set("id", static_cast<int>(index));
        auto cards = platform::Value::object();
        cards.set(std::to_string(index), record);
        auto records = CardRecord::joinedCards(cards, 4, 5);
        EXPECT_TRUE(room->addCard(ModelKeys::model(), index, records[0]));
        for (int id : ints(record.get("mark_seques")))
            call(numberAt(id));
        auto view = std::make_shared<SplRoom18CardView>();
        view->init(room, pool, room->cards()[index]);
        view->setX(20);
        view->setY(60);
        root->addChild(view);
        this->cards.push_back(view);
        return view;
    }

    // The collection popup as its mediator fills it at the level, with the player's count of the
    // item; won: the count won in the last game. Levels are [mandatory, player's count, reward,
    // required]; the count goes into the current level's row.
    std::shared_ptr<OpenedPopup<SplRoom18Collection>> openTales(int level, int count, int won,
                                                                const std::shared_ptr<RoomCollection>& collection,
                                                                bool completed = false, bool claimed = false,
                                                                PrinceRoomRules::Random random = {}) {
        const auto k = ModelKeys::vo();
        auto vo = std::make_shared<PopupVOCollection>(std::string("room_18_special"));
        auto classes = platform::Value::object();
        for (const auto& [key, cls] : room->loadedClasses())
            classes.set(key, cls);
        vo->loadedClasses = classes;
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
        auto popup = std::make_shared<OpenedPopup<SplRoom18Collection>>();
        // What the popup asks of the back end, as its mediator would pass it on.
        popup->addEventListener(core::BaseView::DISPATCH_CONTEXT_EVENT, [this](platform::events::Event& e) {
            auto inner = static_cast<core::GameEvent&>(e).eventData()->data().native<core::AMFServerCallEvent>();
            if (inner && inner->meta()->api() == "Collections.saveExtra") saves.push_back(inner->eventData()->data());
        });
        popup->useLocale(realLocale());
        popup->setRoomModel(room);
        popup->setRoomCollection(collection);
        if (random) popup->setRandom(std::move(random));
        popup->init(vo);
        root->addChild(popup);
        if (popup->art()) popup->art()->setVisible(true);
        popups.push_back(popup);
        return popup;
    }

    // The saved lists the popups sent, in order.
    std::vector<platform::Value> saves;
};

}  // namespace bingo::testing
