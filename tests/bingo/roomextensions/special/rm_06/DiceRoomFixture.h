#pragma once

#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06CardMediator.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06CardView.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06RoomModel.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "rules/special/DiceMatchRules.h"

namespace bingo::testing {

// The dice-match room entered with its own configuration and art, its cards bound to the room's
// own card mediator. Cell id k holds (k / 5) x 15 + k % 5 + 1.
class DiceRoomFixture : public WalkerRoomFixture<SplRoom06RoomModel, SplRoom06CardView, CellView> {
protected:
    void setUpDiceRoom(int scale = 1) {
        setUpRoom("rm_06", "173", "room_6_special", scale);
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<SplRoom06CardView>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom06CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom06CardMediator>());
        context->eventDispatcher()->addEventListener(core::SoundPlayEvent::PLAY, [this](platform::events::Event& e) {
            sounds.push_back(static_cast<core::SoundPlayEvent&>(e).id());
        });
    }

    // A card record: die values by cell id (column-major), marks in daub order.
    static platform::Value diceRecord(const std::vector<int>& values, const std::vector<int>& marks = {},
                                      bool active = true) {
        auto record = cardRecord(list(values), list(std::vector<int>(DiceMatchRules::CELLS, 0)), marks);
        record.set("bingo_cnt", active ? 0 : 1);
        record.set("active", active ? 1 : 0);
        record.set("rank", active ? -1 : 0);
        return record;
    }
    // Values where column c holds c + 1 in every row.
    static std::vector<int> columnValues() {
        std::vector<int> out;
        for (int id = 0; id < DiceMatchRules::CELLS; ++id)
            out.push_back(id / DiceMatchRules::ROWS + 1);
        return out;
    }

    std::shared_ptr<SplRoom06CardView> joinDiceCard(const platform::Value& record, bool offStage = false) {
        auto cardsObject = platform::Value::object();
        cardsObject.set("0", record);
        auto records = CardRecord::joinedCards(cardsObject, 5, 5);
        EXPECT_TRUE(room->addCard(ModelKeys::model(), 0, records[0]));
        for (int id : ints(record.get("mark_seques")))
            call(numberAt(id));
        auto view = std::make_shared<SplRoom06CardView>();
        view->init(room, pool, room->cards()[0]);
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
