/*
 * Plays scripted rounds against a room, feeding it the replies a server would send and checking
 * cards, power-up meter and bingo claims. join() fills the room from a join reply, daub() calls
 * and marks a number, and useBooster() places what the meter holds. They share the one room made
 * in SetUp, so enter() must come first, then join(), then the moves. The last test bypasses the
 * replies and marks cards directly, to compare many daub and booster combinations in a table.
 */
#include <gtest/gtest.h>

#include "bingo/events/PowerupEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/models/room/card/CardRecord.h"
#include "bingo/support/ModelsFixture.h"
#include "bingo/vo/room/VOPlacePowerupOnCards.h"
#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo::testing {
namespace {

using core::BingoSFSEvent;
using platform::Json;
using platform::Value;

// Two cards of a classic room, flat and column by column as the server deals them. Card 0
// carries a free cell (201) in its centre, a pre-occupied cell (202) and an excluded one (200).
const char* kCard0 = R"({"id": 0,
  "card_nums": [1,2,3,4,5, 16,17,18,202,20, 31,32,201,34,35, 46,47,48,49,50, 61,62,63,64,200],
  "bhid_set1": [0,0,0,0,0, 0,0,0,0,0, 0,0,0,0,0, 0,0,0,0,0, 0,0,0,0,0],
  "bhid_set2": [0,0,0,0,0, 0,0,0,0,0, 0,0,0,0,0, 0,0,0,0,0, 0,0,0,0,0],
  "mark_seques": [], "mark_values": [], "all_booster": [{"type":0,"id":2,"pos":3}],
  "bingo_cnt": 0, "badbingo_cnt": 0, "active": 1, "item_id": 0, "rank": -1, "active_crd_bst": -1,
  "lst_col_itm": "-1", "mark_wild": [], "mark_patrns": []})";
// Its numbers do not overlap with those of card 0, so a mix-up of the two cards shows in the first
// value checked. The empty hidden-value lists are accepted; only missing ones would make the
// record fail.
const char* kCard1 = R"({"id": 1,
  "card_nums": [6,7,8,9,10, 21,22,23,24,25, 36,37,38,39,40, 51,52,53,54,55, 66,67,68,69,70],
  "bhid_set1": [], "bhid_set2": [], "bingo_cnt": 0, "active": 1})";

class RoundScriptTest : public ModelsFixture {
protected:
    void SetUp() override {
        ModelsFixture::SetUp();
        injector().mapClass<PowerupMeterModel>();
        injector().mapClass<PatternsModel>();
        injector().mapClass<Pattern>();
        injector().mapClass<RoomModel>();
        room = injector().getInstance<RoomModel>();
        room->mapModels(injector());
        injector().mapValue(room);
    }
    void enter(const std::string& sfsId) { room->init(sfsId, settings->getRoomBySFSId(sfsId), Value::object()); }

    // What the join step does with a "rae19" reply.
    void join(const std::string& reply) {
        // Counters, called numbers and the active status are set before the cards, and the join
        // event goes out last, so its listeners find a complete room.
        const auto data = parse(reply);
        room->setDaubCount(key, data.get("daub_cntr").toInt());
        room->setCalledNumbers(key, data.get("numbers_called"));
        room->setUserActiveGameStatus(key, true);
        unsigned index = 0;
        // joinedCards returns the records sorted by id with their numbers split into columns. The
        // running index therefore matches the order addCard insists on, even if the reply listed
        // the cards differently.
        for (const auto& record : CardRecord::joinedCards(data.get("cards"), room->numCols(), room->numRows()))
            ASSERT_TRUE(room->addCard(key, index++, record));
        dispatch(std::make_shared<BingoSFSEvent>(BingoSFSEvent::JOIN_GAME, std::make_shared<core::EventDataVO>(data)));
    }
    // A number call and the player's daub of it on a card, answered by the server.
    void daub(int cid, int pos, int booster, int daubCntr) {
        // The number is read from the cell, so a script names positions and the called value
        // follows. The call and the local mark come before the reply, because the acknowledgement
        // refers to a daub the card already has.
        const auto& card = room->cards()[cid];
        const int number = card->getCellByPos(pos)->value();
        room->setNewNumberCall(key, number);
        card->addMarkedNum(key, pos, number);
        reply(BingoSFSEvent::ACK_DAUB, R"({"cid":)" + std::to_string(cid) + R"(,"pos":)" + std::to_string(pos) +
                                           R"(,"booster":)" + std::to_string(booster) + R"(,"daub_cntr":)" +
                                           std::to_string(daubCntr) + R"(,"mrk_status":true,"seq":0})");
    }
    // The booster-use reply placed as the booster command places it.
    void useBooster(const std::string& reply) {
        // The booster id comes from the meter's state value, which holds an id only while the
        // meter is active. Calling this earlier would turn a progress fraction into an id: 2 / 3
        // would become 0.
        auto place = std::make_shared<VOPlacePowerupOnCards>(static_cast<int>(room->powerup()->stateValue()));
        place->init(ModelKeys::vo(), parse(reply));
        for (std::size_t i = 0; i < place->cardIds().size(); ++i) {
            const auto& card = room->cards()[place->cardIds()[i]];
            // cardIds and cellIds run in parallel: entry i of the second lists the cells for card
            // i of the first. Free-cell boosters also write 201 over the cell, since the claim
            // reads the cell's value while the bingo test reads the booster.
            for (int pos : place->cellIds()[i]) {
                card->pushBooster(key, pos, place->id());
                if (PowerupTypes::isFreeCell(place->id())) card->getCellByPos(pos)->setPowerupValue(key, 201);
            }
        }
        room->powerup()->usedBoosters().push_back(place->id());
    }
    std::string bingoCall(int cid) const {
        return Json::stringify(room->cards()[cid]->getDataForBingoCall().getObject());
    }

    std::shared_ptr<RoomModel> room;
};

TEST_F(RoundScriptTest, CardsBuiltColumnByColumnFromAListOrAnObject) {
    enter("room_1_card4");
    reply(BingoSFSEvent::ACK_BUY_CARD, R"({"status":1,"cards":2,"ur_game_id":7,"st_game_id":7})");
    EXPECT_EQ(room->cardsBought(), 2);
    // The same two cards come once as a list and once as an object keyed by id, both with card 1
    // first. Either form must end with card 0 at index 0.
    for (const auto& cards : {std::string("[") + kCard1 + "," + kCard0 + "]",
                              std::string(R"({"1":)") + kCard1 + R"(,"0":)" + kCard0 + "}"}) {
        // Clearing first gives the second form an empty room; otherwise the cards of the first
        // pass would still be there.
        room->cleanCurrentGameData(key);
        join(R"({"daub_cntr":0,"booster":0,"numbers_called":[1,61],"ur_game_id":7,"st_game_id":7,"cards":)" + cards +
             "}");
        ASSERT_EQ(room->cards().size(), 2u);
        const auto& card = room->cards()[0];
        EXPECT_EQ(card->id(), 0);
        // Column 1, row 3 is position 1 * 5 + 3 = 8, the pre-occupied cell. Column 4, row 0 is
        // position 20, which is also the cell's id.
        EXPECT_EQ(card->cells()[1][3]->value(), 202);
        EXPECT_EQ(card->cells()[4][0]->value(), 61);
        EXPECT_EQ(card->cells()[4][0]->id(), 20);
        EXPECT_EQ(room->cards()[1]->cells()[0][0]->value(), 6);
        EXPECT_EQ(room->calledNumbers(), (std::vector<int>{1, 61}));
    }
}

TEST_F(RoundScriptTest, DaubsBoostersAndTheBingoClaim) {
    enter("room_1_card4");
    const auto updates = count(PowerupEvent::UPDATE);
    join(std::string(R"({"daub_cntr":0,"booster":0,"numbers_called":[],"cards":{"0":)") + kCard0 + "}}");
    EXPECT_EQ(room->powerup()->state(), PowerupMeterModel::STATE_PROGRESS);

    daub(0, 0, 0, 1);
    daub(0, 24 - 18, 0, 2);  // 17
    // Two daubs of the three that fill the meter. While it is in progress, the state value is this
    // fraction.
    EXPECT_DOUBLE_EQ(room->powerup()->stateValue(), 2 / 3.0);
    daub(0, 18, 3, 3);  // 49: the meter is full and holds a free cell
    EXPECT_EQ(room->powerup()->state(), PowerupMeterModel::STATE_ACTIVE);
    // Once full, the state value changes meaning: it is now the id of the booster won, 3, and not
    // the fraction 3 / 3 = 1.
    EXPECT_EQ(room->powerup()->stateValue(), 3);
    // The join and the three daubs account for the four updates.
    EXPECT_EQ(*updates, 4);
    EXPECT_FALSE(room->cards()[0]->hasABingo());

    dispatch(std::make_shared<PowerupEvent>(PowerupEvent::COLLECT_CLICK));
    // Position 24 is the excluded corner of the diagonal 0, 6, 12, 18, 24. The free cell covers
    // it, which leaves 12 as the one gap.
    useBooster(R"({"0":[{"type":1,"id":3,"pos":24}]})");
    host.advance(5000);
    EXPECT_EQ(room->powerup()->state(), PowerupMeterModel::STATE_IDLE);
    EXPECT_FALSE(room->cards()[0]->hasABingo());  // 12 is a free value, not a daub

    // Daubing the centre closes the diagonal. The sequence keeps the order of daubing, 0, 6, 18,
    // 12, and 24 is absent because a booster is no daub.
    daub(0, 12, 0, 0);
    EXPECT_TRUE(room->cards()[0]->hasABingo());
    EXPECT_EQ(room->cards()[0]->daubSequences(), (std::vector<int>{0, 6, 18, 12}));
    EXPECT_EQ(room->cards()[0]->markedNumbers(), (std::vector<int>{1, 17, 49, 201}));
    // Cells without a daub are sent as 0 unless they hold a special value: 202 at position 8 stays
    // although nobody daubed it. Position 24 was dealt as 200 and now reports the 201 placed by
    // the booster.
    EXPECT_EQ(
        bingoCall(0),
        R"({"cid":0,"dbdNums":[1,0,0,0,0,0,17,0,202,0,0,0,201,0,0,0,0,0,49,0,0,0,0,0,201],"jsdbdSeq":[0,6,18,12]})");
    EXPECT_TRUE(sent.empty());

    // The card record put booster 2 on position 3. Nothing was sent until now, so the claim comes
    // from the acknowledged daub of this very cell.
    daub(0, 3, 0, 1);  // the instant-bingo cell
    EXPECT_EQ(sent, (std::vector<std::string>{R"(rae13 {"cid":0,"pos":3})"}));
}

TEST_F(RoundScriptTest, BingoTestAndClaimTable) {
    struct Case {
        const char* name;
        const char* room;
        std::vector<int> daubs;
        std::vector<std::pair<int, int>> boosters;
        bool bingo;
        const char* dbdNums;
    };
    // Each row gives daubed positions, then position and booster id pairs, then the expected
    // verdict and claim. The two can differ: in the row with the booster at position 3, the claim
    // shows 201 there, yet there is no bingo, because the record's booster 2 came first on that
    // cell and the test looks at the first one.
    const Case cases[] = {
        {"first column daubed",
         "room_1_card4",
         {0, 1, 2, 3, 4},
         {},
         true,
         "[1,2,3,4,5,0,0,0,202,0,0,0,201,0,0,0,0,0,0,0,0,0,0,0,200]"},
        {"free cell booster 3 fills the gap",
         "room_1_card4",
         {0, 1, 2, 3},
         {{4, 3}},
         true,
         "[1,2,3,4,201,0,0,0,202,0,0,0,201,0,0,0,0,0,0,0,0,0,0,0,200]"},
        {"double free cell 8 fills two",
         "room_1_card4",
         {0, 2, 3},
         {{1, 8}, {4, 8}},
         true,
         "[1,201,3,4,201,0,0,0,202,0,0,0,201,0,0,0,0,0,0,0,0,0,0,0,200]"},
        {"a free cell behind the cell's first booster does not count",
         "room_1_card4",
         {0, 1, 2, 4},
         {{3, 3}},
         false,
         "[1,2,3,201,5,0,0,0,202,0,0,0,201,0,0,0,0,0,0,0,0,0,0,0,200]"},
        {"chips booster is no free cell",
         "room_1_card4",
         {0, 1, 2, 3},
         {{4, 4}},
         false,
         "[1,2,3,4,0,0,0,0,202,0,0,0,201,0,0,0,0,0,0,0,0,0,0,0,200]"},
        {"excluded and pre-occupied cells are not daubs",
         "room_1_card4",
         {0, 6, 18},
         {},
         false,
         "[1,0,0,0,0,0,17,0,202,0,0,0,201,0,0,0,0,0,49,0,0,0,0,0,200]"},
        {"a lucky pattern never makes a bingo",
         "room_2_card4",
         {0, 1, 2, 3, 4},
         {},
         false,
         "[1,2,3,4,5,0,0,0,202,0,0,0,201,0,0,0,0,0,0,0,0,0,0,0,200]"},
    };
    for (const auto& c : cases) {
        // The room is shared by all rows, so the previous row's cards go before the next room is
        // entered and joined.
        room->cleanCurrentGameData(key);
        enter(c.room);
        join(std::string(R"({"daub_cntr":0,"booster":0,"numbers_called":[],"cards":[)") + kCard0 + "]}");
        const auto& card = room->cards()[0];
        // Marking the card directly skips the server reply, so the meter plays no part and the
        // outcome depends on the card and the room's patterns alone.
        for (int pos : c.daubs)
            card->addMarkedNum(key, pos, card->getCellByPos(pos)->value());
        for (const auto& [pos, id] : c.boosters) {
            card->pushBooster(key, pos, id);
            if (PowerupTypes::isFreeCell(id)) card->getCellByPos(pos)->setPowerupValue(key, 201);
        }
        EXPECT_EQ(card->hasABingo(), c.bingo) << c.name;
        // The claim is compared even where no bingo is expected, since it can be built at any time
        // from the card's present state.
        EXPECT_EQ(Json::stringify(card->getDataForBingoCall().getObject().get("dbdNums")), c.dbdNums) << c.name;
    }
}

}  // namespace
}  // namespace bingo::testing
