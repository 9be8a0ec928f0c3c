#pragma once

#include "bingo/models/player/collection/RoomCollection.h"
#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_17/SplRoom17CardMediator.h"
#include "bingo/roomextensions/special/rm_17/SplRoom17CardModel.h"
#include "bingo/roomextensions/special/rm_17/SplRoom17CardView.h"
#include "bingo/roomextensions/special/rm_17/SplRoom17CellView.h"
#include "bingo/roomextensions/special/rm_17/SplRoom17Collection.h"
#include "bingo/roomextensions/special/rm_17/SplRoom17RoomModel.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/GiftConveyorRules.h"

namespace bingo::testing {

// The gift-conveyor room entered with its own configuration and art, its 4 x 4 cards bound to
// the room's own card mediator and the player in an active game. Cell id k (column k / 4, row
// k % 4) holds (k / 4) x 15 + k % 4 + 1.
class GiftConveyorRoomFixture : public WalkerRoomFixture<SplRoom17RoomModel, SplRoom17CardView, SplRoom17CellView> {
protected:
    using R = GiftConveyorRules;

    static int numberOf(int id) { return (id / R::ROWS) * 15 + id % R::ROWS + 1; }

    // extra: the room's targets as JSON text.
    void setUpGiftRoom(int scale = 1, const std::string& extra = R"({"req_gift":20})") {
        setUpRoom("rm_17", "1022", "room_22_special", scale, extra);
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<SplRoom17CardView>());
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom17CardView>(),
                                        platform::mvc::ClassRef::of<SplRoom17CardMediator>());
        room->setUserActiveGameStatus(ModelKeys::model(), true);
    }

    // A card record: the gifts of the listed cells, marks in daub order.
    static platform::Value giftRecord(const std::vector<int>& gifts, const std::vector<int>& marks = {},
                                      bool active = true) {
        auto record = platform::Value::object();
        record.set("id", 0);
        record.set("item_id", 0);
        record.set("bingo_cnt", active ? 0 : 1);
        record.set("active", active ? 1 : 0);
        record.set("rank", active ? -1 : 0);
        std::vector<int> numbers, marked;
        for (int id = 0; id < R::CELLS; ++id)
            numbers.push_back(numberOf(id));
        for (int id : marks)
            marked.push_back(numberOf(id));
        record.set("card_nums", list(numbers));
        record.set("bhid_set1", list(gifts));
        record.set("bhid_set2", list(std::vector<int>(R::CELLS, 0)));
        record.set("mark_seques", list(marks));
        record.set("mark_values", list(marked));
        record.set("all_booster", platform::Value::array());
        return record;
    }

    static std::vector<int> gifts(std::initializer_list<std::pair<int, int>> cells) {
        std::vector<int> out(R::CELLS, 0);
        for (auto [cell, kind] : cells)
            out[static_cast<std::size_t>(cell)] = kind;
        return out;
    }

    // Joins the round with the record as card index, its view on stage (its mediator comes then).
    std::shared_ptr<SplRoom17CardView> joinGiftCard(const platform::Value& record, unsigned index = 0) {
        record.set("id", static_cast<int>(index));
        auto cards = platform::Value::object();
        cards.set(std::to_string(index), record);
        auto records = CardRecord::joinedCards(cards, R::COLUMNS, R::ROWS);
        EXPECT_TRUE(room->addCard(ModelKeys::model(), index, records[0]));
        for (int id : ints(record.get("mark_seques")))
            call(numberOf(id));
        auto view = std::make_shared<SplRoom17CardView>();
        view->setRoomCollection(collection);
        view->init(room, pool, room->cards()[index]);
        view->setX(20 + 330 * index);
        view->setY(60);
        root->addChild(view);
        this->cards.push_back(view);
        return view;
    }

    void daubGift(const std::shared_ptr<SplRoom17CardView>& card, int cellId) {
        call(numberOf(cellId));
        tap(card, numberOf(cellId));
    }

    // Daubs the cells in turn (they queue while a step runs) and waits until the card and its
    // carrier are idle.
    void playLive(const std::shared_ptr<SplRoom17CardView>& card, const std::vector<int>& marks) {
        for (int id : marks)
            daubGift(card, id);
        ASSERT_TRUE(until([&] { return !card->busy() && !card->carrierMoving(); })) << "the card's queue halted";
    }

    std::vector<platform::Value> claimsSent() const { return sent(core::SFSProConstants::AEVT_CHCk_BNGO); }

    std::shared_ptr<RoomCollection> collection;
};

}  // namespace bingo::testing
