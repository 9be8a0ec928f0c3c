#pragma once

#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_04/SplRoom04CardMediator.h"
#include "bingo/roomextensions/special/rm_04/SplRoom04CardView.h"
#include "bingo/roomextensions/special/rm_04/SplRoom04RoomModel.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "rules/special/CrackRoomRules.h"

namespace bingo::testing {

// The cracking-blocks room entered with its own configuration and art (the cards need nothing of
// the 60-number chart), its 4 x 5 cards bound to the room's own card mediator. Cell id k holds
// (k / 5) x 15 + k % 5 + 1.
class CrackRoomFixture : public WalkerRoomFixture<SplRoom04RoomModel, SplRoom04CardView, CellView> {
protected:
    void setUpCrackRoom(int scale = 1) {
        setUpRoom("rm_04", "155", "room_16_special", scale);
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<SplRoom04CardView>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom04CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom04CardMediator>());
        context->eventDispatcher()->addEventListener(core::SoundPlayEvent::PLAY, [this](platform::events::Event& e) {
            sounds.push_back(static_cast<core::SoundPlayEvent&>(e).id());
        });
    }

    // A card record: marks in daub order, the card's item (its ball's colour).
    static platform::Value crackRecord(const std::vector<int>& marks = {}, int itemId = 1, bool active = true) {
        auto record = platform::Value::object();
        record.set("id", 0);
        record.set("item_id", itemId);
        record.set("bingo_cnt", active ? 0 : 1);
        record.set("active", active ? 1 : 0);
        record.set("rank", active ? -1 : 0);
        std::vector<int> numbers, values;
        for (int id = 0; id < CrackRoomRules::CELLS; ++id)
            numbers.push_back(numberAt(id));
        for (int id : marks)
            values.push_back(numberAt(id));
        record.set("card_nums", list(numbers));
        // The room uses neither hidden set; the server deals both, empty.
        record.set("bhid_set1", list(std::vector<int>(CrackRoomRules::CELLS, 0)));
        record.set("bhid_set2", list(std::vector<int>(CrackRoomRules::CELLS, 0)));
        record.set("mark_seques", list(marks));
        record.set("mark_values", list(values));
        record.set("all_booster", platform::Value::array());
        return record;
    }

    // Joins the round with the record as card index; its view on stage (so its mediator listens)
    // unless offStage.
    std::shared_ptr<SplRoom04CardView> joinCrackCard(const platform::Value& record, unsigned index = 0,
                                                     bool offStage = false) {
        record.set("id", static_cast<int>(index));
        auto cards = platform::Value::object();
        cards.set(std::to_string(index), record);
        auto records = CardRecord::joinedCards(cards, CrackRoomRules::COLUMNS, CrackRoomRules::ROWS);
        EXPECT_TRUE(room->addCard(ModelKeys::model(), index, records[0]));
        for (int id : ints(record.get("mark_seques")))
            call(numberAt(id));
        auto view = std::make_shared<SplRoom04CardView>();
        view->init(room, pool, room->cards()[index]);
        view->setX(20);
        view->setY(60);
        if (!offStage) root->addChild(view);
        this->cards.push_back(view);
        return view;
    }

    std::size_t soundCount(const std::string& id) const {
        return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), id));
    }

    std::vector<std::string> sounds;
};

}  // namespace bingo::testing
