/*
 * Plays romance cards from the first mark to the win: marks walk a boy and a girl towards each
 * other, the card claims bingo once both are home, and the server's reply starts a proposal
 * followed by the win. The tests mark cells, move the simulated clock, then read the figures from
 * the card and the outgoing claims from the sent messages. Restored and finished cards are held to
 * the same end positions as live play. A second fixture takes the step count out of the
 * configuration, and the figures then stay at their start.
 */
#include "bingo/roomextensions/special/romance_2014/RomanceRoomFixture.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceBingoAnim.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "platform/display/MovieClip.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using Card = SplRoom2014RomanceCardModel;

class SplRoom2014RomanceCardViewTest : public RomanceRoomFixture {
protected:
    void SetUp() override { setUpRoom(); }

    // Settles every walk: the figures stand where their steps put them.
    void settle() { host.advance(2000); }

    // Gives -1 when the cell shows something other than a MovieClip, so a frame comparison fails
    // instead of dereferencing null.
    static int frameOf(const std::shared_ptr<CellView>& cell) {
        auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(cell->textToDisplay());
        return clip ? clip->currentFrame() : -1;
    }
};

// Boy's cells: 0 2 5 7 8 10 ...; girl's: 1 3 4 6 9 11 ...; the shipped configuration walks 4 steps.
TEST_F(SplRoom2014RomanceCardViewTest, EachFirstMarkWalksItsHalfsFigureOneStep) {
    // The boy moves 24.25 to the right per step and the girl 18.25 to the left: three boy steps
    // give 28 + 3 x 24.25 = 100.75, two girl steps give 235 - 2 x 18.25 = 198.5. A row may bring
    // one figure home but not both, which the check for no claims at the end relies on.
    const struct {
        std::vector<int> marks;
        int boySteps, girlSteps;
        double boyX, girlX;
    } cases[] = {
        {{}, 0, 0, 28, 235},
        {{0}, 1, 0, 52.25, 235},
        {{0, 2, 5}, 3, 0, 100.75, 235},
        {{1, 0, 3}, 1, 2, 52.25, 198.5},
        {{0, 2, 5, 7, 8, 10}, 4, 0, 125, 235},  // a figure that has arrived takes no more steps
        {{1, 3, 4, 6}, 0, 4, 28, 162},
    };
    unsigned index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index);
        // Card columns repeat after three indexes, so a card left on stage would share its place
        // with a later one.
        clearStage();
        auto card = joinCard(cardRecord(), index++);
        for (int id : c.marks)
            callAndTap(card, id);
        settle();
        EXPECT_EQ(card->position(Card::BOY)[0], c.boySteps);
        EXPECT_EQ(card->position(Card::GIRL)[0], c.girlSteps);
        EXPECT_DOUBLE_EQ(card->figure(Card::BOY)->x(), c.boyX);
        EXPECT_DOUBLE_EQ(card->figure(Card::GIRL)->x(), c.girlX);
        EXPECT_EQ(card->figure(Card::BOY)->currentFrame(), c.boySteps > 0 ? 17 : 1) << "a step ends on its last frame";
    }
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty()) << "no card has both figures home";
}

TEST_F(SplRoom2014RomanceCardViewTest, TheCardClaimsOnceWhenTheSecondFigureArrives) {
    auto card = joinCard(cardRecord());
    // Five marks on the boy's half cover his four steps with one to spare, while the girl has only
    // three, so cell 6 is the mark that completes the pair.
    for (int id : {0, 2, 5, 7, 8, 1, 3, 4})
        callAndTap(card, id);
    host.advance(500);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty()) << "the girl has walked three steps of four";
    callAndTap(card, 6);
    host.advance(50);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty()) << "the claim goes 0.1 s after the mark";
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }));
    // Cells 9 and 11 are also the girl's. Marking them after the claim checks that extra marks do
    // not send a second one.
    callAndTap(card, 9);
    callAndTap(card, 11);
    host.advance(1000);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u) << "once per card";
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO)[0].get("cid").toInt(), 0);
}

// A card joined again walks its figures from their start to where its marks put them, and ends
// where the same marks put a card played live; one that meets its target claims once its
// mediator listens.
TEST_F(SplRoom2014RomanceCardViewTest, ARejoinedCardEqualsLivePlay) {
    // None of these plays gives both halves four marks. The third has the boy home but the girl
    // only one step along, so no claim may be sent before the card joined after the loop.
    const std::vector<std::vector<int>> plays = {{0, 2, 5, 1}, {1, 3, 0, 4, 6}, {0, 2, 5, 7, 8, 10, 1}, {}};
    unsigned index = 0;
    for (const auto& marks : plays) {
        SCOPED_TRACE(index);
        clearStage();
        auto live = joinCard(cardRecord(), index++);
        for (int id : marks)
            callAndTap(live, id);
        // The next index puts this card in a different column from the live one, so both stay on
        // stage for the comparison.
        auto rejoined = joinCard(cardRecord(marks), index++);
        EXPECT_DOUBLE_EQ(rejoined->figure(Card::BOY)->x(), 28) << "walks from the start";
        EXPECT_DOUBLE_EQ(rejoined->figure(Card::GIRL)->x(), 235);
        settle();
        for (int f : {Card::BOY, Card::GIRL}) {
            EXPECT_EQ(rejoined->position(f), live->position(f));
            EXPECT_DOUBLE_EQ(rejoined->figure(f)->x(), live->figure(f)->x());
        }
    }
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty());
    clearStage();
    // Cells 0, 2, 5 and 7 are the boy's and 1, 3, 4 and 6 the girl's, four each, so the restored
    // marks alone meet the target without a tap.
    auto home = joinCard(cardRecord({0, 1, 2, 3, 4, 5, 6, 7}), index);
    ASSERT_TRUE(until([&] { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size() == 1; }))
        << "the restored card claims";
    host.advance(1000);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u);
    EXPECT_EQ(home->position(Card::BOY)[0], 4);
}

TEST_F(SplRoom2014RomanceCardViewTest, AnUncalledDaubShowsItsHalfButWalksNobody) {
    auto card = joinCard(cardRecord());
    auto girlCell = card->getCellByPos(1);
    auto boyCell = card->getCellByPos(0);
    EXPECT_EQ(frameOf(girlCell), 1);
    // The number is tapped without having been called. The daub can therefore be taken back by a
    // second tap.
    tap(card, numberAt(1));
    EXPECT_EQ(girlCell->daubState(), CellView::DAUB_TYPE_UN_CALLED);
    EXPECT_EQ(frameOf(girlCell), 2) << "the girl's daubed look";
    tap(card, numberAt(1));
    EXPECT_EQ(frameOf(girlCell), 1) << "un-daubed";
    callAndTap(card, 0);
    EXPECT_EQ(frameOf(boyCell), 3) << "the boy's daubed look";
    auto dauber = std::dynamic_pointer_cast<platform::display::MovieClip>(boyCell->dauber());
    ASSERT_TRUE(dauber);
    EXPECT_EQ(dauber->currentFrame(), 2);
    settle();
    // The boy's called mark serves as the comparison: after the same wait he has moved one step
    // and the girl none.
    EXPECT_EQ(card->position(Card::GIRL)[0], 0);
    EXPECT_EQ(card->position(Card::BOY)[0], 1);
}

TEST_F(SplRoom2014RomanceCardViewTest, AGoodBingoShowsTheProposalThenTheWin) {
    auto card = joinCard(cardRecord());
    for (int id : {0, 2, 5, 7, 1, 3, 4, 6})
        callAndTap(card, id);
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }));
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"cid": 0, "cdStus": 1, "bingo": 1, "rank": 0})");
    ASSERT_TRUE(card->proposal());
    EXPECT_FALSE(card->figure(Card::BOY)->parent()) << "the kneeling boy takes the walking one's place";
    // The proposal stands where the boy's walk ends, 28 + 4 x 24.25 = 125, and the girl stays at
    // 235 - 4 x 18.25 = 162, drawn in front of it.
    EXPECT_DOUBLE_EQ(card->proposal()->x(), 125);
    EXPECT_DOUBLE_EQ(card->figure(Card::GIRL)->x(), 162);
    EXPECT_GT(card->getChildIndex(card->figure(Card::GIRL)), card->getChildIndex(card->proposal()));
    EXPECT_FALSE(card->winAnim()) << "the win waits for the proposal";
    ASSERT_TRUE(until([&] { return card->winAnim() != nullptr; }));
    EXPECT_EQ(card->proposal()->currentFrame(), 17);
    auto win = std::dynamic_pointer_cast<SplRoom2014RomanceBingoAnim>(card->winAnim());
    ASSERT_TRUE(win && win->scriptAnim());
    ASSERT_TRUE(until([&] { return win->scriptAnim()->currentFrame() == 55; }));
}

TEST_F(SplRoom2014RomanceCardViewTest, AFinishedCardShowsItsWinAtOnce) {
    // The clock does not move between joining and the checks, so the proposal and the win must
    // already be on their last frames, 17 and 55.
    auto card = joinCard(cardRecord({0, 2, 5, 7, 1, 3, 4, 6}, true));
    ASSERT_TRUE(card->proposal());
    EXPECT_EQ(card->proposal()->currentFrame(), 17);
    EXPECT_EQ(card->figure(Card::GIRL)->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(card->figure(Card::GIRL)->x(), 162);
    EXPECT_FALSE(card->figure(Card::BOY)->parent());
    auto win = std::dynamic_pointer_cast<SplRoom2014RomanceBingoAnim>(card->winAnim());
    ASSERT_TRUE(win && win->scriptAnim());
    EXPECT_EQ(win->scriptAnim()->currentFrame(), 55);
    host.advance(1000);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty()) << "a finished card never calls";
}

// A configuration without its steps is an error of the room: the figures stand still and no
// card calls by itself (the player's bingo button is not the card's own call).
class SplRoom2014RomanceWithoutTargetTest : public RomanceRoomFixture {
protected:
    void SetUp() override {
        setUpRoom([](platform::Value& config) { config.remove("daubsPerCharacter"); });
    }
};

TEST_F(SplRoom2014RomanceWithoutTargetTest, NoCardCallsByItself) {
    auto card = joinCard(cardRecord());
    // Marks all twenty cells of the 5 x 4 card, well past four on each half, so too few marks
    // cannot be the reason why nobody walks.
    for (int id = 0; id < 20; ++id)
        callAndTap(card, id);
    host.advance(2000);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty());
    EXPECT_EQ(card->position(Card::BOY)[0], 0);
    EXPECT_DOUBLE_EQ(card->figure(Card::BOY)->x(), 28);
}

}  // namespace
}  // namespace bingo::testing
