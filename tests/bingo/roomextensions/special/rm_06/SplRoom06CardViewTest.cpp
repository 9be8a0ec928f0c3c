#include "bingo/roomextensions/special/rm_06/DiceRoomFixture.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06BingoAnim.h"
#include "bingo/view/room/gamescreen/CardsComponent.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using R = DiceMatchRules;

class SplRoom06CardViewTest : public DiceRoomFixture {
protected:
    void SetUp() override { setUpDiceRoom(); }
    std::size_t claims() const { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(); }
};

// A mark rolls its row's die to the cell's value, which the die shows from the roll's start; a
// match is scored when another die shows that value: the counter, the sound and its pulse.
TEST_F(SplRoom06CardViewTest, AMarkRollsItsRowsDieAndAMatchCounts) {
    // Column 0 holds 1s, column 1 2s ... (the value of cell id k is k / 5 + 1).
    auto card = joinCard(diceRecord(columnValues()));
    ASSERT_TRUE(card->initialized());
    EXPECT_EQ(card->faces(), (R::Faces{0, 0, 0, 0, 0})) << "blank dice";
    EXPECT_EQ(card->counterText(), "0/5");
    EXPECT_EQ(card->die(0)->display()->currentFrame(), 1);
    callAndTap(card, 0);
    EXPECT_EQ(card->faces(), (R::Faces{1, 0, 0, 0, 0}));
    EXPECT_TRUE(card->die(0)->rolling());
    EXPECT_EQ(card->matchesCount(), 0) << "the first mark scores nothing";
    EXPECT_EQ(soundCount(SplRoom06CardView::SOUND_MATCH), 0u);
    ASSERT_TRUE(until([&] { return !card->die(0)->rolling(); }));
    EXPECT_EQ(card->die(0)->display()->currentFrame(), card->die(0)->display()->totalFrames()) << "settled";
    callAndTap(card, 6);  // column 1, row 1: a 2, which no other die shows
    EXPECT_EQ(card->matchesCount(), 0);
    callAndTap(card, 8);  // column 1, row 3: another 2
    EXPECT_EQ(card->matchesCount(), 1);
    EXPECT_EQ(card->counterText(), "1/5");
    EXPECT_EQ(soundCount(SplRoom06CardView::SOUND_MATCH), 1u);
    EXPECT_TRUE(card->pulsing(0)) << "the counter pulses";
    ASSERT_TRUE(until([&] { return !card->die(3)->rolling(); }));
    EXPECT_TRUE(card->pulsing(2) && card->pulsing(4)) << "the two dice showing 2 pulse";
    EXPECT_FALSE(card->pulsing(1));
    ASSERT_TRUE(until([&] { return !card->pulsing(0) && !card->pulsing(2); }));
    EXPECT_DOUBLE_EQ(card->die(1)->display()->scaleX(), 1);
}

// The fifth match plays its sound, shows "5/5" and makes one claim 0.1 s later; later matches are
// not counted.
TEST_F(SplRoom06CardViewTest, TheFifthMatchClaimsOnce) {
    auto card = joinCard(diceRecord(columnValues()));
    // Column 0 down its rows: four matches of 1.
    for (int r = 0; r < R::ROWS; ++r)
        callAndTap(card, r);
    EXPECT_EQ(card->matchesCount(), 4);
    host.advance(500);
    EXPECT_EQ(claims(), 0u);
    callAndTap(card, 5);  // a 2 in row 0: no match
    callAndTap(card, 6);  // a 2 in row 1: the fifth
    EXPECT_EQ(card->matchesCount(), 5);
    EXPECT_EQ(card->counterText(), "5/5");
    EXPECT_EQ(soundCount(SplRoom06CardView::SOUND_MATCH), 5u);
    host.advance(50);
    EXPECT_EQ(claims(), 0u);
    host.advance(100);
    EXPECT_EQ(claims(), 1u);
    callAndTap(card, 7);
    EXPECT_EQ(card->matchesCount(), 5) << "no more than five";
    EXPECT_EQ(card->faces()[2], 2) << "the dice keep rolling";
    host.advance(3000);
    EXPECT_EQ(claims(), 1u);
}

// Marking every cell calls bingo however few matches were scored.
TEST_F(SplRoom06CardViewTest, EveryCellMarkedClaims) {
    std::vector<int> rowValues;
    for (int id = 0; id < R::CELLS; ++id)
        rowValues.push_back(id % R::ROWS + 1);
    auto card = joinCard(diceRecord(rowValues));
    for (int id = 0; id < R::CELLS; ++id) {
        callAndTap(card, id);
        if (id < R::CELLS - 1) {
            EXPECT_EQ(claims(), 0u);
        }
    }
    EXPECT_EQ(card->matchesCount(), 0);
    ASSERT_TRUE(until([&] { return claims() > 0; }));
    host.advance(2000);
    EXPECT_EQ(claims(), 1u);
}

// A free cell placed by a booster rolls its row's die and is reported; its seq counts the card's
// marks with it.
TEST_F(SplRoom06CardViewTest, AFreeCellRollsItsDieAndIsReported) {
    auto card = joinCard(diceRecord(columnValues()));
    callAndTap(card, 0);
    room->cards()[0]->pushBooster(ModelKeys::model(), 12, PowerupTypes::BSTR_FCLL1);
    card->getCellByPos(12)->playPlaceAnim(PowerupTypes::BSTR_FCLL1, {});
    ASSERT_TRUE(until([&] { return card->faces()[2] == 3; })) << "column 2 holds 3s";
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_DAUB_FCELL).empty(); }));
    const auto report = sent(core::SFSProConstants::AEVT_DAUB_FCELL)[0];
    EXPECT_EQ(report.get("pos").toInt(), 12);
    EXPECT_EQ(report.get("seq").toInt(), 2) << "the second mark";
    EXPECT_FALSE(report.get("markWild").toBool());
}

// A round joined again shows its restored faces and counter at once, with no sound and no pulse.
TEST_F(SplRoom06CardViewTest, ARejoinedCardRestoresItsDiceAndCounterSilently) {
    // Row 0: 1 then 2 (the latest shows); row 1: 2 (a match); row 2: 4.
    auto card = joinCard(diceRecord(columnValues(), {0, 5, 1 + 5, 2 + 15}));
    EXPECT_EQ(card->faces(), (R::Faces{2, 2, 4, 0, 0}));
    EXPECT_EQ(card->matchesCount(), 1);
    EXPECT_EQ(card->counterText(), "1/5");
    EXPECT_FALSE(card->die(0)->rolling());
    EXPECT_EQ(soundCount(SplRoom06CardView::SOUND_MATCH), 0u);
    for (unsigned chain = 0; chain < SplRoom06CardView::PULSES; ++chain)
        EXPECT_FALSE(card->pulsing(chain)) << chain;
    host.advance(2000);
    EXPECT_EQ(claims(), 0u);
}

// A card joined again that is still active and complete claims once, as soon as its mediator
// listens.
TEST_F(SplRoom06CardViewTest, ARejoinedCompleteCardClaimsOnceItsMediatorListens) {
    auto card = joinCard(diceRecord(columnValues(), {0, 1, 2, 3, 4, 5, 6}), 0, true);
    EXPECT_EQ(card->matchesCount(), 5);
    host.advance(1000);
    EXPECT_EQ(claims(), 0u) << "no mediator yet";
    root->addChild(card);
    ASSERT_TRUE(until([&] { return claims() > 0; }));
    host.advance(3000);
    EXPECT_EQ(claims(), 1u);
}

// A hidden set that is not one die value a cell gives no dice values: marks roll blank dice and
// score nothing.
TEST_F(SplRoom06CardViewTest, BadDiceValuesGiveNoSpecialContent) {
    std::vector<int> bad = columnValues();
    bad[3] = 7;
    auto card = joinCard(diceRecord(bad));
    for (int r = 0; r < R::ROWS; ++r)
        callAndTap(card, r);
    EXPECT_EQ(card->faces(), (R::Faces{0, 0, 0, 0, 0}));
    EXPECT_EQ(card->matchesCount(), 0);
    host.advance(2000);
    EXPECT_EQ(claims(), 0u);
}

// An accepted claim plays the room's scripted win.
TEST_F(SplRoom06CardViewTest, AnAcceptedClaimPlaysTheWin) {
    auto card = joinCard(diceRecord(columnValues(), {0, 1, 2, 3, 4, 5}));
    callAndTap(card, 6);
    ASSERT_TRUE(until([&] { return claims() > 0; }));
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"cid": 0, "bingo": 1, "rank": 0, "cdStus": 1})");
    auto win = std::dynamic_pointer_cast<SplRoom06BingoAnim>(card->winAnim());
    ASSERT_TRUE(win && win->scriptAnim());
    EXPECT_EQ(win->scriptChild()->numChildren(), 9u);
    const int total = config.get("bingoScript").get("totalFrames").toInt();
    ASSERT_TRUE(until([&] { return static_cast<int>(win->scriptAnim()->currentFrame()) + 3 > total; }));
}

// Clean-up during rolls and pulses leaves nothing running that touches the card.
TEST_F(SplRoom06CardViewTest, CleanUpStopsRollsAndPulses) {
    auto card = joinCard(diceRecord(columnValues()));
    callAndTap(card, 0);
    callAndTap(card, 1);
    ASSERT_TRUE(card->pulsing(0));
    card->cleanUp();
    host.advance(3000);
}

// The dice column makes the room's card wider than the standard one: among two to four cards on
// the game screen each card stays inside the card area and clear of its neighbours.
TEST_F(SplRoom06CardViewTest, SeveralWideCardsStandClearOfEachOther) {
    for (int count = 2; count <= 4; ++count) {
        SCOPED_TRACE(count);
        for (auto& card : cards)
            card->cleanUp();
        cards.clear();
        room->cleanCurrentGameData(ModelKeys::model());
        auto component = std::make_shared<CardsComponent>();
        component->setX(210);
        root->addChild(component);
        component->init(ViewKeys::view(), pool, {count, nullptr});
        std::vector<platform::display::Rectangle> boxes;
        for (int i = 0; i < count; ++i) {
            const auto index = static_cast<unsigned>(i);
            ASSERT_TRUE(addCardRecord(diceRecord(columnValues()), index));
            auto card = showCard(index, true);
            component->addCard(index, card);
            boxes.push_back(card->backGround()->getBounds(root.get()));
        }
        for (int i = 0; i < count; ++i) {
            const auto& a = boxes[static_cast<std::size_t>(i)];
            EXPECT_GE(a.x, 210) << i;
            EXPECT_LE(a.x + a.width, 810) << i;
            for (int j = i + 1; j < count; ++j) {
                const auto& b = boxes[static_cast<std::size_t>(j)];
                const bool apart =
                    a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << i << " and " << j;
            }
        }
        root->removeChild(component);
    }
}

}  // namespace
}  // namespace bingo::testing
