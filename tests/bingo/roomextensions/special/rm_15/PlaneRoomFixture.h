#pragma once

#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_15/SplRoom15CardMediator.h"
#include "bingo/roomextensions/special/rm_15/SplRoom15CardView.h"
#include "bingo/roomextensions/special/rm_15/SplRoom15Collection.h"
#include "bingo/roomextensions/special/rm_15/SplRoom15RoomModel.h"
#include "rules/special/PlaneRoomRules.h"

namespace bingo::testing {

// The plane room entered with its own configuration and art, its 4 x 4 cards bound to the room's
// own card mediator and the player in the running game. Cell id k holds (k / 4) x 15 + k % 4 + 1.
class PlaneRoomFixture : public WalkerRoomFixture<SplRoom15RoomModel, SplRoom15CardView, CellView> {
protected:
    static int planeNumber(int id) { return (id / 4) * 15 + id % 4 + 1; }

    // extra: the room's targets; a room whose settings give none when empty.
    void setUpPlaneRoom(int scale = 1, const std::string& extra = R"({"req_city": 3})") {
        setUpRoom("rm_15", "art_rm_15", "room_15_special", scale, extra);
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<SplRoom15CardView>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom15CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom15CardMediator>());
        room->setUserActiveGameStatus(ModelKeys::model(), true);
    }

    // A card record with these dice (one per cell; all 1 when empty), marks in daub order.
    static platform::Value planeRecord(const std::vector<int>& dice = {}, const std::vector<int>& marks = {},
                                       int itemId = 0, bool active = true) {
        auto record = platform::Value::object();
        record.set("id", 0);
        record.set("item_id", itemId);
        record.set("bingo_cnt", active ? 0 : 1);
        record.set("active", active ? 1 : 0);
        record.set("rank", active ? -1 : 0);
        std::vector<int> numbers, values;
        for (int id = 0; id < PlaneRoomRules::CELLS; ++id)
            numbers.push_back(planeNumber(id));
        for (int id : marks)
            values.push_back(planeNumber(id));
        record.set("card_nums", list(numbers));
        record.set("bhid_set1", list(dice.empty() ? std::vector<int>(PlaneRoomRules::CELLS, 1) : dice));
        record.set("bhid_set2", list(std::vector<int>(PlaneRoomRules::CELLS, 0)));
        record.set("mark_seques", list(marks));
        record.set("mark_values", list(values));
        record.set("all_booster", platform::Value::array());
        return record;
    }

    // Joins the round with the record as card index, its view on stage, its mediator listening.
    std::shared_ptr<SplRoom15CardView> joinPlaneCard(const platform::Value& record, unsigned index = 0) {
        record.set("id", static_cast<int>(index));
        auto cards = platform::Value::object();
        cards.set(std::to_string(index), record);
        auto records = CardRecord::joinedCards(cards, 4, 4);
        EXPECT_TRUE(room->addCard(ModelKeys::model(), index, records[0]));
        for (int id : ints(record.get("mark_seques")))
            call(planeNumber(id));
        auto view = std::make_shared<SplRoom15CardView>();
        view->init(room, pool, room->cards()[index]);
        view->setX(20);
        view->setY(60);
        root->addChild(view);
        this->cards.push_back(view);
        return view;
    }

    void callAndTapCell(const std::shared_ptr<CardView>& card, int cellId) {
        call(planeNumber(cellId));
        tap(card, planeNumber(cellId));
    }

    // The suitcase popup as its mediator fills it at the level: the player's count of each of the
    // level's souvenirs; won: souvenir -> count won in the round just ended. Levels are
    // [mandatory, player's count, reward, required].
    std::shared_ptr<OpenedPopup<SplRoom15Collection>> openSuitcases(int level, const std::vector<int>& counts,
                                                                    const std::map<int, int>& won = {},
                                                                    bool completed = false, bool claimed = false) {
        const auto k = ModelKeys::vo();
        auto vo = std::make_shared<PopupVOCollection>(std::string("room_15_special"));
        auto classes = platform::Value::object();
        for (const auto& [key, cls] : room->loadedClasses())
            classes.set(key, cls);
        vo->loadedClasses = classes;
        vo->setLevel(k, level);
        vo->setMaxLevel(k, 3);
        vo->setCompleted(k, completed);
        vo->setClaimed(k, claimed);
        vo->setRewardQty(k, "+1500 Chips");
        vo->setLevelsMasterData(k, {{7, 0, 750, 1}, {14, 0, 1500, 1}, {21, 0, 3000, 1}});
        std::vector<std::shared_ptr<PopupVOProfileCollectionItem>> items;
        for (int count : counts) {
            items.push_back(std::make_shared<PopupVOProfileCollectionItem>());
            items.back()->count = count;
        }
        vo->setItems(k, items);
        for (const auto& [item, count] : won)
            vo->recentlyAddedItems.set(std::to_string(item), count);
        auto popup = std::make_shared<OpenedPopup<SplRoom15Collection>>();
        popup->useLocale(realLocale());
        popup->setRoomModel(room);
        popup->init(vo);
        root->addChild(popup);
        if (popup->art()) popup->art()->setVisible(true);
        popups.push_back(popup);
        return popup;
    }
};

}  // namespace bingo::testing
