/*
 * Sets up a nut room for tests and plays cards in it. setUpNutRoom must run first, since joining a
 * card needs the room and its mediator mapping. A test then builds a record with nutRecord, turns
 * it into a displayed card with joinNutCard, and plays it with mark and idle. Cell ids and called
 * numbers are converted in one place, so records, calls and taps agree.
 */
#pragma once

#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_21/SplRoom21CardMediator.h"
#include "bingo/roomextensions/special/rm_21/SplRoom21CardView.h"
#include "bingo/roomextensions/special/rm_21/SplRoom21CellView.h"
#include "bingo/roomextensions/special/rm_21/SplRoom21RoomModel.h"
#include "rules/special/NutRoomRules.h"

namespace bingo::testing {

// The nut room entered with its own configuration and art, its 5 x 4 cards bound to the room's
// own card mediator and the player in the running game. Cell id k (column k / 4, row k % 4) holds
// (k / 4) x 15 + k % 4 + 1.
class NutRoomFixture : public WalkerRoomFixture<SplRoom21RoomModel, SplRoom21CardView, SplRoom21CellView> {
protected:
    // Cell 6 is column 1, row 2, so its number is 15 + 2 + 1 = 18.
    static int nutNumber(int id) { return (id / NutRoomRules::ROWS) * 15 + id % NutRoomRules::ROWS + 1; }
    static int cellOf(int column, int row) { return column * NutRoomRules::ROWS + row; }

    // The default extra sets the target the cards count towards, so a new card's counter reads
    // 0/3.
    void setUpNutRoom(int scale = 1, const std::string& extra = R"({"req_nut":3})") {
        setUpRoom("rm_21", "1023", "room_23_special", scale, extra);
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<SplRoom21CardView>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom21CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom21CardMediator>());
        room->setUserActiveGameStatus(ModelKeys::model(), true);
    }

    // A card record of the nut room: each column's kind and starting stage, marks in daub order.
    static platform::Value nutRecord(const std::vector<int>& kinds, const std::vector<int>& stages,
                                     const std::vector<int>& marks = {}, bool active = true) {
        // Only the first entries carry the columns' values; the rest stay 0. Neither argument may
        // hold more than CELLS entries, or the copies below write past the end.
        std::vector<int> set1(NutRoomRules::CELLS, 0), set2(NutRoomRules::CELLS, 0);
        std::copy(kinds.begin(), kinds.end(), set1.begin());
        std::copy(stages.begin(), stages.end(), set2.begin());
        auto record = cardRecord(list(set1), list(set2), marks);
        std::vector<int> numbers, values;
        for (int id = 0; id < NutRoomRules::CELLS; ++id)
            numbers.push_back(nutNumber(id));
        for (int id : marks)
            values.push_back(nutNumber(id));
        record.set("card_nums", list(numbers));
        record.set("mark_values", list(values));
        // An inactive record stands for a finished card: one bingo and rank 0, where a card in
        // play has none and rank -1.
        record.set("bingo_cnt", active ? 0 : 1);
        record.set("active", active ? 1 : 0);
        record.set("rank", active ? -1 : 0);
        return record;
    }

    std::shared_ptr<SplRoom21CardView> joinNutCard(const platform::Value& record, unsigned index = 0) {
        record.set("id", static_cast<int>(index));
        auto cards = platform::Value::object();
        cards.set(std::to_string(index), record);
        auto records = CardRecord::joinedCards(cards, NutRoomRules::COLUMNS, NutRoomRules::ROWS);
        EXPECT_TRUE(room->addCard(ModelKeys::model(), index, records[0]));
        // The record's own marks are called before the view is built from them.
        for (int id : ints(record.get("mark_seques")))
            call(nutNumber(id));
        auto view = std::make_shared<SplRoom21CardView>();
        view->init(room, pool, room->cards()[index]);
        view->setX(20 + 320.0 * index);
        view->setY(60);
        root->addChild(view);
        this->cards.push_back(view);
        return view;
    }

    // Returns without waiting for the animation, so marks made back to back can queue on the card.
    void mark(const std::shared_ptr<CardView>& card, int cellId) {
        call(nutNumber(cellId));
        tap(card, nutNumber(cellId));
    }
    bool idle(const std::shared_ptr<SplRoom21CardView>& card) {
        return until([&] { return !card->busy() && !card->starFlying(); });
    }
};

}  // namespace bingo::testing
