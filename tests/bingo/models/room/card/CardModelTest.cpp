/*
 * Checks card records and the card model without a room or injector. A flat reply is first split
 * into columns by CardRecord, then CardModel::init turns the record into cells, hidden values,
 * marks and boosters. Later tests change such a card through marks and boosters and read back the
 * bingo verdict and the claim. Positions count down each column and on into the next, and nearly
 * every check rests on that numbering.
 */
#include <gtest/gtest.h>

#include "bingo/models/room/card/CardModel.h"
#include "bingo/models/room/card/CardRecord.h"
#include "bingo/support/ModelKeys.h"
#include "platform/value/Json.h"

using bingo::CardModel;
using bingo::CardRecord;
using bingo::testing::ModelKeys;
using platform::Json;
using platform::Value;

namespace {

// The result is dereferenced without a check, so the text passed in must be valid JSON.
Value parse(const std::string& text) {
    return *Json::parse(text);
}

// A classic 5 x 5 card as the game server sends it: 25 values column by column.
const char* kFlatCard = R"({"id": 0,
  "card_nums": [1,2,3,4,5, 16,17,18,19,20, 31,32,201,34,35, 46,23,48,49,50, 61,62,63,64,65],
  "bhid_set1": [0,1,2,3,4, 5,6,7,8,9, 10,11,12,13,14, 15,16,17,18,19, 20,21,22,23,24],
  "bhid_set2": [0,0,0,0,0, 0,0,0,0,0, 0,0,0,0,0, 0,0,0,0,0, 0,0,0,0,7],
  "bingo_cnt": 0, "active": 1, "rank": -1})";

// CardModel takes numbers grouped by column and rejects a flat list, so the flat card goes through
// joinedCards with 5 columns and 5 rows first.
Value classicRecord() {
    return CardRecord::joinedCards(Value::array({parse(kFlatCard)}), 5, 5).front();
}

std::shared_ptr<CardModel> classicCard() {
    auto card = std::make_shared<CardModel>();
    EXPECT_TRUE(card->init(0, classicRecord())) << card->lastError();
    return card;
}

// The methods that change a card after init take this key as their first argument.
const auto key = ModelKeys::model();

}  // namespace

TEST(CardRecord, JoinReplyCardsAsListOrObjectGiveTheSameColumnsInIdOrder) {
    const auto second = R"({"id": 1, "card_nums": [1,2,3,4,5,6], "bhid_set1": [], "bhid_set2": []})";
    const auto first = R"({"id": 0, "card_nums": [7,8,9,10,11,12], "bhid_set1": [], "bhid_set2": []})";
    // Card 1 is listed first in both forms, so the id order checked below cannot come from the
    // input order.
    const auto asList = CardRecord::joinedCards(parse(std::string("[") + second + "," + first + "]"), 2, 3);
    const auto asObject =
        CardRecord::joinedCards(parse(std::string(R"({"1": )") + second + R"(, "0": )" + first + "}"), 2, 3);
    for (const auto* records : {&asList, &asObject}) {
        ASSERT_EQ(records->size(), 2u);
        EXPECT_EQ((*records)[0].get("id").toInt(), 0);
        // Six values with 3 rows per column split into two lists of three. The dimensions are
        // written into the record as well.
        EXPECT_EQ(Json::stringify((*records)[0].get("card_nums")), "[[7,8,9],[10,11,12]]");
        EXPECT_EQ(Json::stringify((*records)[1].get("card_nums")), "[[1,2,3],[4,5,6]]");
        EXPECT_EQ((*records)[1].get("total_cols").toInt(), 2);
        EXPECT_EQ((*records)[1].get("total_rows").toInt(), 3);
    }
}

TEST(CardModel, PositionsRunColumnByColumn) {
    const auto card = classicCard();
    // Column 3, row 1 of a 5-row card is 3 * 5 + 1 = 16. The first hidden list of this card holds
    // each cell's own position, so a shifted lookup would show at once.
    EXPECT_EQ(card->getCellPos(3, 1), 16);
    EXPECT_EQ(card->getCellByPos(16)->value(), 23);
    EXPECT_EQ(card->getCellByPos(16)->extraData1(), 16);
    EXPECT_EQ(card->getCellByPos(24)->extraData2(), 7);
    EXPECT_EQ(card->getCellIndices(16), (CardModel::Indices{3, 1}));
    // A position out of range gives the pair -1, -1 or a null cell, and a number that is not on
    // the card gives the same pair. Note that getCellIndices takes a position while getCellIndex
    // takes a number.
    EXPECT_EQ(card->getCellIndices(-1), (CardModel::Indices{-1, -1}));
    EXPECT_EQ(card->getCellByPos(-1), nullptr);
    EXPECT_EQ(card->getCellByPos(25), nullptr);
    EXPECT_EQ(card->getCellIndex(32), (CardModel::Indices{2, 1}));
    EXPECT_EQ(card->getCellIndex(75), (CardModel::Indices{-1, -1}));
    EXPECT_EQ(card->dimensions(), (std::vector<int>{5, 5, 5, 5, 5}));
    EXPECT_EQ(card->title(), (std::vector<std::string>{"B", "I", "N", "G", "O"}));
    for (const auto& column : card->cells())
        for (const auto& cell : column)
            EXPECT_EQ(cell->powerup(), nullptr) << "nothing places a power-up on a cell";
}

TEST(CardModel, HiddenValuesFollowTheRunningPositionWhenColumnsDiffer) {
    // Columns of 2, 3 and 1 cells: positions 0-1, 2-4 and 5.
    CardModel card;
    ASSERT_TRUE(card.init(2, parse(R"({"card_nums": [[1,2],[3,4,5],[6]],
        "bhid_set1": [10,11,12,13,14,15], "bhid_set2": [20,21,22,23,24,25]})")));
    // With uneven columns, column times height no longer gives the position. The hidden lists must
    // be cut by a running count: two values, then three, then one. The last cell of the second
    // column is therefore position 4.
    EXPECT_EQ(card.extraDataSet1(), (std::vector<std::vector<int>>{{10, 11}, {12, 13, 14}, {15}}));
    EXPECT_EQ(card.extraDataSet2()[2][0], 25);
    EXPECT_EQ(card.cells()[1][2]->id(), 4);
    EXPECT_EQ(card.getCellByPos(5)->value(), 6);
    EXPECT_EQ(card.getCellByPos(5)->cardId(), 2);
}

TEST(CardModel, MarksFromTheRecordKeepTheFirstDaubOfAPosition) {
    auto record = classicRecord();
    // Position 12 appears twice. The repeat is dropped together with its value, so both lists keep
    // the same length and entry i of one belongs to entry i of the other.
    record.set("mark_seques", Value::array({12, 3, 12}));
    record.set("mark_values", Value::array({44, 9, 44}));
    record.set("all_booster", parse(R"([{"type":0,"id":3,"pos":6},{"type":1,"id":1,"pos":-1}])"));
    CardModel card;
    ASSERT_TRUE(card.init(0, record));
    EXPECT_EQ(card.daubSequences(), (std::vector<int>{12, 3}));
    EXPECT_EQ(card.markedNumbers(), (std::vector<int>{44, 9}));
    // Position 3 is already marked with 9, so a later daub with another number changes nothing.
    card.addMarkedNum(key, 3, 77);
    EXPECT_EQ(card.markedNumbers(), (std::vector<int>{44, 9}));
    EXPECT_EQ(card.getBoosterAt(6), 3);
    // Position -1 is a valid place for a booster that applies to no single cell. The -1 in the
    // next check is a return value and means that no booster was found.
    EXPECT_EQ(card.getBoosterAt(-1), 1);
    EXPECT_EQ(card.getBoosterAt(7), -1);
}

TEST(CardModel, RecordsThatCannotMakeACardFail) {
    // The cases in turn: no first hidden list, no second one, daub positions without their values,
    // numbers not grouped by column, and no numbers at all. Each must fail and leave an error
    // text.
    const char* cases[] = {
        R"({"card_nums": [[1]], "bhid_set2": [0]})",
        R"({"card_nums": [[1]], "bhid_set1": [0]})",
        R"({"card_nums": [[1]], "bhid_set1": [0], "bhid_set2": [0], "mark_seques": [0]})",
        R"({"card_nums": [1, 2], "bhid_set1": [0], "bhid_set2": [0]})",
        R"({"bhid_set1": [0], "bhid_set2": [0]})",
    };
    for (const auto* text : cases) {
        CardModel card;
        EXPECT_FALSE(card.init(0, parse(text))) << text;
        EXPECT_FALSE(card.lastError().empty());
    }
    // Lists that are present but too short are accepted, and the gaps become 0: the second cell's
    // hidden value and the value of the single mark.
    CardModel shortLists;
    ASSERT_TRUE(shortLists.init(0, parse(R"({"card_nums": [[1, 2]], "bhid_set1": [5], "bhid_set2": [],
        "mark_seques": [1], "mark_values": []})")));
    EXPECT_EQ(shortLists.extraDataSet1(), (std::vector<std::vector<int>>{{5, 0}}));
    EXPECT_EQ(shortLists.markedNumbers(), (std::vector<int>{0}));
}

TEST(CardModel, ActiveUnlessBingoCountedOrSwitchedOff) {
    struct Case {
        const char* extra;
        bool active;
    };
    // A missing or null "active" counts as on. A bingo already counted switches the card off even
    // when the flag is absent.
    const Case cases[] = {
        {"", true},
        {R"(, "active": 1)", true},
        {R"(, "active": 0)", false},
        {R"(, "bingo_cnt": 1)", false},
        {R"(, "bingo_cnt": 0, "active": 1)", true},
        {R"(, "active": null)", true},
    };
    for (const auto& c : cases) {
        CardModel card;
        ASSERT_TRUE(card.init(
            0, parse(std::string(R"({"card_nums": [[1]], "bhid_set1": [0], "bhid_set2": [0])") + c.extra + "}")));
        EXPECT_EQ(card.active(), c.active) << c.extra;
    }
}

TEST(CardModel, BingoTestCountsDaubsAndFreeCellBoostersOnly) {
    const std::vector<std::vector<int>> diagonal = {{0, 6, 12}};
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> boosters;
        bool bingo;
    };
    // Positions 0 and 12 are daubed, so each row decides about the gap at 6 alone. In the chips
    // row a free cell is there too, but second, and the first booster on a cell decides. A booster
    // at -1 covers no cell.
    const Case cases[] = {
        {"free cell 3 on the gap", {{6, 3}}, true},
        {"double free cell 8 on the gap", {{6, 8}}, true},
        {"chips first, free cell second", {{6, 4}, {6, 3}}, false},
        {"instant bingo is no free cell", {{6, 2}}, false},
        {"whole-card booster", {{-1, 3}}, false},
        {"nothing on the gap", {}, false},
    };
    for (const auto& c : cases) {
        auto card = classicCard();
        card->addMarkedNum(key, 0, 1);
        card->addMarkedNum(key, 12, 201);
        for (const auto& [pos, id] : c.boosters)
            card->pushBooster(key, pos, id);
        EXPECT_EQ(card->marks().hasABingo(diagonal), c.bingo) << c.name;
    }
    // The cell's own free value (201 at position 12) is not a daub.
    auto card = classicCard();
    // Now 0 and 6 are daubed and 12 is the gap. Its value 201 comes from the deal, so the diagonal
    // stays open until the daub below.
    card->addMarkedNum(key, 0, 1);
    card->addMarkedNum(key, 6, 17);
    EXPECT_FALSE(card->marks().hasABingo(diagonal));
    // A lucky-bingo pattern holds one cell and never counts.
    card->addMarkedNum(key, 12, 201);
    EXPECT_FALSE(card->marks().hasABingo({{0}}));
    // The one-cell pattern is skipped, not treated as a failure, so the full diagonal after it
    // still counts.
    EXPECT_TRUE(card->marks().hasABingo({{0}, {0, 6, 12}}));
}

TEST(CardModel, BingoClaimReportsSpecialValuesDaubedNumbersAndZeroes) {
    auto record = classicRecord();
    // The changes below reach the record without being set again, because the array taken from it
    // shares its contents.
    auto columns = record.get("card_nums");
    columns.at(0).setAt(0, 200);  // excluded
    columns.at(0).setAt(1, 202);  // pre-occupied
    CardModel card;
    ASSERT_TRUE(card.init(0, record));
    card.addMarkedNum(key, 17, 48);
    card.addMarkedNum(key, 5, 16);
    card.pushBooster(key, 16, 3);
    card.getCellByPos(16)->setPowerupValue(key, 201);  // free cell landed on the undaubed 23
    const auto call = card.getDataForBingoCall();
    EXPECT_EQ(call.cid, 0);
    EXPECT_EQ(call.dbdNums.size(), 25u);
    struct Case {
        int pos;
        int expected;
    };
    // Special values win over daubs, and daubs over zeroes. Position 16 was dealt 23 but carries a
    // placed 201, so 201 is reported; 5 and 17 give their daubed numbers; 2 and 18 are plain and
    // undaubed, so they give 0.
    const Case cases[] = {{0, 200}, {1, 202}, {2, 0}, {5, 16}, {12, 201}, {16, 201}, {17, 48}, {18, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(call.dbdNums[c.pos], c.expected) << c.pos;
    // The sequence follows the order of daubing, 17 before 5, and is not sorted by position.
    EXPECT_EQ(call.jsdbdSeq, (std::vector<int>{17, 5}));
    EXPECT_EQ(call.getObject().keys(), (std::vector<std::string>{"cid", "dbdNums", "jsdbdSeq"}));
    EXPECT_EQ(Json::stringify(call.getObject().get("jsdbdSeq")), "[17,5]");
    // The item id appears in the object once it is set; the key list above shows that it is left
    // out before that.
    auto withItem = call;
    withItem.cardItemId = 4;
    EXPECT_EQ(withItem.getObject().get("cardItmId").toInt(), 4);
}

TEST(CardModel, InstantBingoClaimOnlyForItsOwnCardAndCell) {
    auto card = classicCard();
    card->pushBooster(key, 7, 2);
    // The claim depends on the booster stored on the card, not on the "booster" field of the
    // reply, which is 0 here.
    EXPECT_EQ(Json::stringify(card->instantBingoClaimFor(parse(R"({"cid":0,"pos":7,"booster":0})"))),
              R"({"cid":0,"pos":7})");
    // Another card, a reply without a card id and a cell without the booster all yield undefined,
    // which tells the caller to send nothing.
    EXPECT_TRUE(card->instantBingoClaimFor(parse(R"({"cid":1,"pos":7})")).isUndefined());
    EXPECT_TRUE(card->instantBingoClaimFor(parse(R"({"pos":7})")).isUndefined());
    EXPECT_TRUE(card->instantBingoClaimFor(parse(R"({"cid":0,"pos":8})")).isUndefined());
}
