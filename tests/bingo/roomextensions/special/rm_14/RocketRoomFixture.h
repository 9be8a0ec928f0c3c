#pragma once

#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14CardMediator.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14CardView.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14CellView.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14Collection.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14RoomModel.h"
#include "rules/special/RocketRoomRules.h"

namespace bingo::testing {

// The rocket room entered with its own configuration and art, its 4 x 4 cards bound to the
// room's own card mediator. Cell id k holds (k / 4) x 15 + k % 4 + 1.
class RocketRoomFixture : public WalkerRoomFixture<SplRoom14RoomModel, SplRoom14CardView, SplRoom14CellView> {
protected:
    static int rocketNumber(int id) { return (id / 4) * 15 + id % 4 + 1; }

    void setUpRocketRoom(int scale = 1) {
        setUpRoom("rm_14", "241", "room_14_special", scale);
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<SplRoom14CardView>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom14CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom14CardMediator>());
    }

    // A card record: the saved rocket as "bhid_set2" (absent when nullopt), marks in daub order.
    static platform::Value rocketRecord(std::optional<int> savedRocket = RocketRoomRules::TYPE_NO_PATH,
                                        const std::vector<int>& marks = {}, int itemId = 0) {
        auto record = platform::Value::object();
        record.set("id", 0);
        record.set("item_id", itemId);
        record.set("bingo_cnt", 0);
        record.set("active", 1);
        record.set("rank", -1);
        std::vector<int> numbers, values;
        for (int id = 0; id < RocketRoomRules::CELLS; ++id)
            numbers.push_back(rocketNumber(id));
        for (int id : marks)
            values.push_back(rocketNumber(id));
        record.set("card_nums", list(numbers));
        record.set("bhid_set1", list(std::vector<int>(RocketRoomRules::CELLS, 0)));
        if (savedRocket) record.set("bhid_set2", list({*savedRocket}));
        record.set("mark_seques", list(marks));
        record.set("mark_values", list(values));
        record.set("all_booster", platform::Value::array());
        return record;
    }

    // Joins the round with the record as card index, its view on stage.
    std::shared_ptr<SplRoom14CardView> joinRocketCard(const platform::Value& record, unsigned index = 0) {
        record.set("id", static_cast<int>(index));
        auto cards = platform::Value::object();
        cards.set(std::to_string(index), record);
        auto records = CardRecord::joinedCards(cards, 4, 4);
        EXPECT_TRUE(room->addCard(ModelKeys::model(), index, records[0]));
        for (int id : ints(record.get("mark_seques")))
            call(rocketNumber(id));
        auto view = std::make_shared<SplRoom14CardView>();
        view->init(room, pool, room->cards()[index]);
        view->setX(20);
        view->setY(60);
        root->addChild(view);
        this->cards.push_back(view);
        return view;
    }

    void callAndTapCell(const std::shared_ptr<CardView>& card, int cellId) {
        call(rocketNumber(cellId));
        tap(card, rocketNumber(cellId));
    }

    // The collection popup as its mediator fills it, at the level with the player's counts of
    // the five items; won: item -> count won in the round just ended. Levels are [mandatory,
    // player's count, reward, required].
    std::shared_ptr<OpenedPopup<SplRoom14Collection>> openRocketCollection(
        int level, const std::vector<int>& counts, const std::map<int, int>& won = {}, bool completed = false,
        bool claimed = false,
        const std::vector<std::array<int, 4>>& levels = {{5, 0, 500, 2}, {5, 0, 1000, 3}, {5, 0, 2000, 4}}) {
        const auto k = ModelKeys::vo();
        auto vo = std::make_shared<PopupVOCollection>(std::string("room_14_special"));
        auto classes = platform::Value::object();
        for (const auto& [key, cls] : room->loadedClasses())
            classes.set(key, cls);
        vo->loadedClasses = classes;
        vo->setLevel(k, level);
        vo->setMaxLevel(k, static_cast<int>(levels.size()));
        vo->setCompleted(k, completed);
        vo->setClaimed(k, claimed);
        vo->setLevelsMasterData(k, levels);
        std::vector<std::shared_ptr<PopupVOProfileCollectionItem>> items;
        for (int count : counts) {
            items.push_back(std::make_shared<PopupVOProfileCollectionItem>());
            items.back()->count = count;
        }
        vo->setItems(k, items);
        for (const auto& [item, count] : won)
            vo->recentlyAddedItems.set(std::to_string(item), count);
        auto popup = std::make_shared<OpenedPopup<SplRoom14Collection>>();
        popup->useLocale(realLocale());
        popup->setRoomModel(room);
        popup->init(vo);
        root->addChild(popup);
        if (popup->art()) popup->art()->setVisible(true);
        popups.push_back(popup);
        return popup;
    }

    // Waits for the card to take taps again (its rocket placed, landed or moved).
    bool ready(const std::shared_ptr<SplRoom14CardView>& card) {
        return until([&] { return card->inputOn() && !card->isAnim(); });
    }
};

}  // namespace bingo::testing
