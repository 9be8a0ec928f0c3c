#pragma once

#include "bingo/events/BingoCardEvent.h"
#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCardMediator.h"
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCardView.h"
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCellView.h"
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasRoomModel.h"
#include "rules/special/XmasRoomRules.h"

namespace bingo::testing {

// The socks room entered with its own configuration and art, its 4 x 4 cards bound to the room's
// own card mediator and the player in the running game. Cell id k holds (k / 4) x 15 + k % 4 + 1.
class XmasRoomFixture
    : public WalkerRoomFixture<SplRoom2014XmasRoomModel, SplRoom2014XmasCardView, SplRoom2014XmasCellView> {
protected:
    using R = XmasRoomRules;

    static int xmasNumber(int id) { return (id / 4) * 15 + id % 4 + 1; }

    void setUpXmasRoom(int scale = 1) {
        setUpRoom("xmas_2014", "art_xmas_2014", "room_25_special", scale);
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<SplRoom2014XmasCardView>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom2014XmasCardView>(),
                                        platform::mvc::ClassRef::of<SplRoom2014XmasCardMediator>());
        room->setUserActiveGameStatus(ModelKeys::model(), true);
    }

    // A card record with these dice and balls (one per cell; all 1 and $100 when empty), marks in
    // daub order.
    static platform::Value xmasRecord(const std::vector<int>& dice = {}, const std::vector<int>& balls = {},
                                      const std::vector<int>& marks = {}, bool active = true) {
        auto record = platform::Value::object();
        record.set("id", 0);
        record.set("item_id", 0);
        record.set("bingo_cnt", active ? 0 : 1);
        record.set("active", active ? 1 : 0);
        record.set("rank", active ? -1 : 0);
        std::vector<int> numbers, values;
        for (int id = 0; id < R::CELLS; ++id)
            numbers.push_back(xmasNumber(id));
        for (int id : marks)
            values.push_back(xmasNumber(id));
        record.set("card_nums", list(numbers));
        record.set("bhid_set1", list(dice.empty() ? std::vector<int>(R::CELLS, 1) : dice));
        record.set("bhid_set2", list(balls.empty() ? std::vector<int>(R::CELLS, 100) : balls));
        record.set("mark_seques", list(marks));
        record.set("mark_values", list(values));
        record.set("all_booster", platform::Value::array());
        return record;
    }

    // Joins the round with the record as card index, its view on stage, its mediator listening;
    // the card's automatic claims are counted.
    std::shared_ptr<SplRoom2014XmasCardView> joinXmasCard(const platform::Value& record, unsigned index = 0) {
        record.set("id", static_cast<int>(index));
        auto cards = platform::Value::object();
        cards.set(std::to_string(index), record);
        auto records = CardRecord::joinedCards(cards, R::COLUMNS, R::ROWS);
        EXPECT_TRUE(room->addCard(ModelKeys::model(), index, records[0]));
        for (int id : ints(record.get("mark_seques")))
            call(xmasNumber(id));
        auto view = std::make_shared<SplRoom2014XmasCardView>();
        view->addEventListener(BingoCardEvent::BINGO_CALL, [this](platform::events::Event&) { ++claims; });
        view->init(room, pool, room->cards()[index]);
        view->setX(20);
        view->setY(60);
        root->addChild(view);
        this->cards.push_back(view);
        return view;
    }

    void callAndTapCell(const std::shared_ptr<CardView>& card, int cellId) {
        call(xmasNumber(cellId));
        tap(card, xmasNumber(cellId));
    }

    // The socks as the screen shows them: in list order, each as its type and the ball it holds.
    static std::vector<std::pair<int, int>> shownSocks(const SplRoom2014XmasCardView& card) {
        std::vector<std::pair<int, int>> out;
        for (const auto& sock : card.socks())
            out.emplace_back(sock->type(), sock->hasBall() ? sock->ball()->value() : 0);
        return out;
    }

    int claims = 0;
};

}  // namespace bingo::testing
