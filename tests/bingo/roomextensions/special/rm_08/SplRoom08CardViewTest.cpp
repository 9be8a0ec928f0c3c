/*
 * Plays the dig-blocks card through live marks and through rejoined rounds, and checks that both
 * lead to the same blocks, weight and claims. A mark queues digs, the miner works them off one
 * swing at a time, and the last block's nugget sends the bingo check that the tests count in the
 * sent messages. Because digs, axe pulses and nugget flights take time, the tests wait for a state
 * with until() or idle() before they read it. Rejoined cards skip that wait, as their blocks are
 * worked out from the marks in the record.
 */
#include "bingo/roomextensions/special/rm_08/DigRoomFixture.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08BingoAnim.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "platform/display/TextField.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using platform::Value;
using R = DigBlocksRules;
// Matches the kind that the fixture's blocks() reports for a block without a display.
constexpr int GONE = -1;

class SplRoom08CardViewTest : public DigRoomFixture {
protected:
    void SetUp() override { setUpDigRoom(); }

    // Waits until no swing is under way and no dig is queued. An axe that still pulses doesn't
    // count as work, so a card can be idle here and get more digs later.
    bool idle(const std::shared_ptr<SplRoom08CardView>& card) {
        return until([&] { return !card->digging() && card->pendingDigsCount() == 0; });
    }
    // Walks from the win animation down to its text field and returns a marker text as soon as a
    // link is missing, so a test fails with a readable message instead of following a null
    // pointer.
    static std::string winText(const std::shared_ptr<SplRoom08CardView>& card) {
        auto anim = std::dynamic_pointer_cast<SplRoom08BingoAnim>(card->winAnim());
        auto holder = anim && anim->scriptChild()
                          ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                                anim->scriptChild()->getChildByName("txtMc"))
                          : nullptr;
        auto txt =
            holder ? std::dynamic_pointer_cast<platform::display::TextField>(holder->getChildByName("txt")) : nullptr;
        return txt ? txt->text() : std::string("(no win text)");
    }
};

platform::display::DisplayObjectPtr descendant(const platform::display::DisplayObjectContainer& parent,
                                               const std::string& name) {
    // A child's own name is tested before its children, so the nearest match along a branch is
    // found first; nullptr means there is none.
    for (std::size_t i = 0; i < parent.numChildren(); ++i) {
        auto child = parent.getChildAt(i);
        if (child && child->name() == name) return child;
        if (auto box = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child))
            if (auto found = descendant(*box, name)) return found;
    }
    return nullptr;
}

// The title script puts the letters where the standard card's columns are; on this narrower
// card each letter must still stand over its own column.
TEST_F(SplRoom08CardViewTest, TheTitleLettersStandOverTheirColumns) {
    auto card = joinCard(digRecord());
    for (int column = 0; column < 5; ++column) {
        auto letter = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            descendant(*card, "preState" + std::to_string(column)));
        // With five ids to a column, the cells 0, 5, 10, 15 and 20 stand one in each column.
        auto cell = card->getCellByPos(column * 5);
        ASSERT_TRUE(letter && letter->getChildByName("txt") && cell);
        const auto text = letter->getChildByName("txt")->getBounds(card.get());
        const auto box = cell->getBounds(card.get());
        EXPECT_NEAR(text.x + text.width / 2, box.x + box.width / 2, 3) << "column " << column;
    }
}

TEST_F(SplRoom08CardViewTest, MarksAreDugOneAtATimeAndTheFinalNuggetClaimsOnce) {
    auto card = joinCard(digRecord());
    ASSERT_TRUE(card->initialized());
    ASSERT_TRUE(card->miner());
    EXPECT_EQ(card->poundText(), "0Lb");
    // The blocks take 2 + 2 + 4 + 5 = 13 digs, so the thirteen plain marks below clear the card
    // with none to spare.
    EXPECT_EQ(blocks(card), (std::vector<std::pair<int, int>>{
                                {R::TYPE_SAND, 2}, {R::TYPE_SAND, 2}, {R::TYPE_STONE, 4}, {R::TYPE_ROCK, 5}}));
    // Thirteen marks faster than he digs: one swing under way, the rest wait in the count.
    for (int id = 0; id < 13; ++id)
        callAndTap(card, id);
    EXPECT_TRUE(card->digging());
    // The swing under way is still part of the count, which drops to 12 only when that swing
    // lands.
    EXPECT_EQ(card->pendingDigsCount(), 13);
    EXPECT_EQ(card->blocks()[0]->digsLeft(), 2) << "nothing is dug before the swing lands";
    ASSERT_TRUE(until([&] { return card->blocks()[0]->digsLeft() == 1; }));
    EXPECT_EQ(card->pendingDigsCount(), 12);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty());

    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }))
        << "the last block's nugget claims";
    // The index has moved one past the last block, which is how a finished card is told from one
    // still digging its fourth block.
    EXPECT_EQ(card->currentBlock(), R::BLOCKS);
    for (const auto& b : card->blocks())
        EXPECT_FALSE(b->display()) << "every block is gone";
    EXPECT_EQ(card->poundText(), "1Lb") << "the final nugget reached the chest";
    // Marks after the last block count for nothing and claim nothing more.
    callAndTap(card, 20);
    // The wait gives a second claim time to appear, so that the count of one below means
    // something.
    host.advance(5000);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u);
}

TEST_F(SplRoom08CardViewTest, AxesAddTheirDigsAfterTheirPulseAndNuggetsFlyToTheChest) {
    auto card = joinCard(digRecord({{0, R::CELL_AXE_TRIPPLE}, {5, R::CELL_POUND_3}}));
    callAndTap(card, 0);
    EXPECT_EQ(card->iconsShown(), 1u) << "the axe shows over its cell";
    ASSERT_TRUE(idle(card));
    EXPECT_EQ(card->iconsShown(), 1u) << "the axe still pulses";
    // The mark's own dig takes the first block from 2 to 1; the axe's two extra digs are not
    // queued until its pulse is over.
    EXPECT_EQ(card->blocks()[0]->digsLeft(), 1) << "the first block stands until the axe's bonus";
    ASSERT_TRUE(until([&] { return card->iconsShown() == 0; }));
    // The bonus is queued when the icon goes, so the card has to fall idle a second time. Of the
    // two digs, one finishes the first block and the other takes the second from 2 to 1.
    ASSERT_TRUE(idle(card));
    EXPECT_EQ(blocks(card)[0], std::make_pair(GONE, 0));
    EXPECT_EQ(blocks(card)[1], std::make_pair(int(R::TYPE_SAND), 1));
    EXPECT_EQ(card->currentBlock(), 1);

    callAndTap(card, 5);
    EXPECT_EQ(card->nuggetCount(), 3) << "the pounds count at the mark";
    EXPECT_EQ(card->poundText(), "0Lb") << "and show when the nugget lands";
    ASSERT_TRUE(until([&] { return card->iconsShown() == 0; }));
    EXPECT_EQ(card->poundText(), "3Lb");
}

// A round joined again: the digs of its marks (axes included) are handed to the blocks in order.
TEST_F(SplRoom08CardViewTest, AJoinedRoundShowsHowFarItsBlocksAreDug) {
    struct Case {
        std::vector<int> marks;
        std::map<int, int> types;
        std::vector<std::pair<int, int>> blocks;
        int current;
    };
    const int S = R::TYPE_SAND, T = R::TYPE_STONE, K = R::TYPE_ROCK;
    // Six plain marks use 2 + 2 digs on the sand and 2 of the stone's 4, leaving 2. Four marks
    // with a triple axe among them make 3 + 3 = 6 digs and end in the same place. Twelve marks use
    // 8 on the first three blocks and 4 of the rock's 5, leaving 1.
    const std::vector<Case> cases = {
        {{}, {}, {{S, 2}, {S, 2}, {T, 4}, {K, 5}}, 0},
        {{0, 1}, {}, {{GONE, 0}, {S, 2}, {T, 4}, {K, 5}}, 1},
        {{0, 1, 2, 3, 4, 5}, {}, {{GONE, 0}, {GONE, 0}, {S, 2}, {K, 5}}, 2},
        {{0, 1, 2, 3}, {{2, R::CELL_AXE_TRIPPLE}}, {{GONE, 0}, {GONE, 0}, {S, 2}, {K, 5}}, 2},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}, {{GONE, 0}, {GONE, 0}, {GONE, 0}, {S, 1}}, 3},
    };
    unsigned index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.marks));
        auto card = joinCard(digRecord(c.types, c.marks), index++);
        EXPECT_EQ(blocks(card), c.blocks);
        EXPECT_EQ(card->currentBlock(), c.current);
        // The miner stands at the block he is to dig next, 46 units further for each one gone:
        // block 2 puts him at 21 + 92 = 113.
        EXPECT_DOUBLE_EQ(card->miner()->x(), 21 + 46 * c.current);
        // None of the cases reaches 13 digs, so no claim may have been sent.
        EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty());
    }
}

// A joined card whose marks clear every block claims once its mediator listens, and only once; a
// card that has won shows its weight at once.
TEST_F(SplRoom08CardViewTest, AJoinedCompleteCardClaimsOnceAndAWonCardShowsItsWeight) {
    // Fourteen marks are one more than the blocks need; the spare dig must neither move the index
    // past the end nor claim again.
    auto complete = joinCard(digRecord({}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(complete->currentBlock(), R::BLOCKS);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u);
    host.advance(5000);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u);

    // These thirteen marks would clear the blocks too, but the bingo count set below makes this a
    // won card. It weighs 2 pounds from cell 3 and 1 from the final nugget.
    auto record = digRecord({{3, R::CELL_POUND_2}}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    record.set("bingo_cnt", 1);
    record.set("rank", 0);
    auto won = joinCard(record, 1);
    EXPECT_EQ(winText(won), "3Lb") << "its nuggets and the final one";
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u) << "a won card claims nothing";
}

// A card joined again with every block gone weighs what the same marks weigh in live play: its
// nuggets and the final one the last block gave.
TEST_F(SplRoom08CardViewTest, AJoinedCompleteCardWeighsAsMuchAsLivePlay) {
    const std::map<int, int> types = {{3, R::CELL_POUND_2}};
    const std::vector<int> marks = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    auto live = joinCard(digRecord(types));
    for (int id : marks)
        callAndTap(live, id);
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }));
    // The claim can go out while a nugget's icon is still showing, and the text changes only on
    // landing, so the weight is read after the icons are gone.
    ASSERT_TRUE(until([&] { return live->iconsShown() == 0; }));
    EXPECT_EQ(live->poundText(), "3Lb");

    auto joined = joinCard(digRecord(types, marks), 1);
    // The joined card is read without advancing the clock, since its pounds are not flown in but
    // counted at the join.
    EXPECT_EQ(joined->poundText(), live->poundText());
    EXPECT_EQ(joined->nuggetCount(), live->nuggetCount());
    // One claim is from the live card and one from the joined card, as the list of sent messages
    // covers both.
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 2u) << "the joined card claims too";
    // The reply names card 1, the index given at the join, so the win plays on the joined card and
    // not on the live one.
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"cid": 1, "bingo": 1, "rank": 0, "cdStus": 1})");
    EXPECT_EQ(winText(joined), "3Lb");
}

TEST_F(SplRoom08CardViewTest, TheWinShowsTheCardsWeight) {
    // The two cells hold 2 + 3 pounds and the last block adds 1, which makes the 6Lb expected
    // below.
    auto card = joinCard(digRecord({{0, R::CELL_POUND_2}, {1, R::CELL_POUND_3}}));
    for (int id = 0; id < 13; ++id)
        callAndTap(card, id);
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }));
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"cid": 0, "bingo": 1, "rank": 2, "cdStus": 1})");
    ASSERT_TRUE(card->winAnim());
    EXPECT_EQ(winText(card), "6Lb");
    EXPECT_DOUBLE_EQ(card->winAnim()->scaleX(), SplRoom08BingoAnim::ANIM_SCALE);
}

TEST_F(SplRoom08CardViewTest, BadHiddenSetsLeaveEveryCellPlainButTheMinerDigs) {
    // Each set breaks one rule: 24 entries instead of 25, a type of 9, a negative type, and a
    // fraction. Cell 0 holds a valid axe or nugget in all four, so an icon there would mean that
    // the set was taken in part; one bad entry must discard the whole set.
    std::vector<int> tooShort(24, R::CELL_AXE_DOUBLE);
    std::vector<int> outOfRange(25, R::CELL_AXE_TRIPPLE);
    outOfRange[24] = 9;
    std::vector<int> negative(25, R::CELL_POUND_3);
    negative[3] = -1;
    Value fractional = list(std::vector<int>(25, R::CELL_AXE_DOUBLE));
    fractional.setAt(7, Value(2.5));
    const std::vector<Value> sets = {list(tooShort), list(outOfRange), list(negative), fractional};
    unsigned index = 0;
    for (const auto& set1 : sets) {
        SCOPED_TRACE(set1.toString());
        auto record = themedRecord();
        record.set("bhid_set1", set1);
        auto card = joinCard(record, index++);
        ASSERT_TRUE(card->initialized());
        callAndTap(card, 0);
        EXPECT_EQ(card->iconsShown(), 0u);
        EXPECT_TRUE(card->digging());
        ASSERT_TRUE(idle(card));
        // Exactly one dig is left because the mark counts as plain; an axe would have added digs
        // of its own.
        EXPECT_EQ(card->blocks()[0]->digsLeft(), 1);
    }
}

TEST_F(SplRoom08CardViewTest, AnUncalledNumberIsNotDaubedAndDigsNothing) {
    auto card = joinCard(digRecord());
    // The number is tapped without being called first, unlike in callAndTap, so the tap must leave
    // the cell, the miner and the count untouched.
    tap(card, numberAt(7));
    EXPECT_EQ(card->getCellByPos(7)->daubState(), CellView::DAUB_TYPE_UNDAUBD);
    EXPECT_FALSE(card->digging());
    EXPECT_EQ(card->pendingDigsCount(), 0);
}

TEST_F(SplRoom08CardViewTest, CleanUpEndsTheDigsAndTheFlights) {
    auto card = joinCard(digRecord({{2, R::CELL_POUND_2}, {3, R::CELL_AXE_DOUBLE}}));
    for (int id = 0; id < 13; ++id)
        callAndTap(card, id);
    // At this moment swings are still queued. The thirteen marks would finish the card if the digs
    // went on, so a claim during the long wait below would show that a chain had outlived the
    // clean-up.
    host.advance(700);
    card->cleanUp();
    host.advance(20000);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty());
    EXPECT_EQ(card->iconsShown(), 0u);
}

}  // namespace
}  // namespace bingo::testing
