/*
 * Plays rounds on the bomb room's card and checks how daubs, drawn numbers and timed blasts turn
 * into messages to the game server. A daub on a bomb cell arms the bomb, and a daub on a plain
 * cell makes a detonator unless one is already counting. The third draw after that sets off the
 * armed bombs one after another, and each blast daubs further cells and reports them. Cell ids run
 * down the columns, so id / 5 is the column and id % 5 the row. The chain runs on the test clock,
 * so the order of taps, draws and clock advances decides what each check sees.
 */
#include <gtest/gtest.h>

#include "bingo/roomextensions/special/rm_07/BombRoomFixture.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CardModel.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CellModel.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

constexpr int ROW = SplRoom07CellModel::CELL_BOMB_HORIZONTAL;
constexpr int COLUMN = SplRoom07CellModel::CELL_BOMB_VERTICAL;
// Covers its own cell and the cells beside it, as far as the card reaches.
constexpr int CROSS = SplRoom07CellModel::CELL_BOMB_CROSS;

class SplRoom07CardMediatorTest : public BombRoomFixture {};

TEST_F(SplRoom07CardMediatorTest, APlainDaubMakesTheDetonatorThatGoesOffOnTheThirdDraw) {
    // The card's highest number is 65 (cell 24: 4 x 15 + 4 + 1), so the numbers from 70 up that
    // are called or drawn in these tests never match a cell.
    auto card = joinCard(cardRecord({{4, ROW}}), {70, 71});
    callAndTap(card, 4);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_SAVE_FRDATA).empty()) << "a bomb is armed, it makes no detonator";
    EXPECT_TRUE(card->bombCell(4)->hasBomb());

    callAndTap(card, 6);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_SAVE_FRDATA).size(), 1u);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_SAVE_FRDATA)[0].get("pos").toInt(), 6);
    // The four are 70, 71 and the numbers called for cells 4 and 6. This value is what a rejoined
    // card later counts its remaining draws from.
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_SAVE_FRDATA)[0].get("val").toInt(), 4) << "the numbers called so far";
    EXPECT_EQ(card->activeDetonator(), 6);
    callAndTap(card, 7);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_SAVE_FRDATA).size(), 1u) << "one detonator counts at a time";

    // The count starts at 3 and each draw from the server takes one off. The number called for
    // cell 7 came without a draw message and does not count, so two draws leave 1.
    draw(72);
    draw(73);
    EXPECT_EQ(card->bombCell(6)->state(), 1);
    EXPECT_EQ(soundCount("63"), 0u);
    draw(74);
    EXPECT_EQ(soundCount("63"), 1u);
    EXPECT_EQ(card->bombCell(6)->state(), SplRoom07CellView::STATE_DET_USED);
    // Giving up the active place at once is what lets a later plain daub make the next detonator.
    EXPECT_EQ(card->activeDetonator(), -1);
    host.advance(2000);
    // The row bomb at id 4 blasted the bottom row.
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 1u);
    // Cell 4 is in row 4 (4 % 5), which is ids 4, 9, 14, 19 and 24; the bomb's own cell is left
    // out because it is already marked.
    EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_DAUB_SPECL)[0].get("jsdbdPos")), (std::vector<int>{9, 14, 19, 24}));
    // Sequence numbers go on from the marks already on the card: cells 4, 6 and 7 took 0 to 2, so
    // the blast starts at 3.
    EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_DAUB_SPECL)[0].get("jsdbdSeq")), (std::vector<int>{3, 4, 5, 6}));
    for (int id : {9, 14, 19, 24})
        EXPECT_EQ(card->bombCell(id)->daubState(), CellView::DAUB_TYPE_CALLED) << id;
    EXPECT_FALSE(card->bombCell(4)->hasBomb()) << "spent";
    draw(75);
    host.advance(2000);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 1u) << "a spent bomb never blasts again";

    callAndTap(card, 8);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_SAVE_FRDATA).size(), 2u) << "the next plain daub makes a new detonator";
}

TEST_F(SplRoom07CardMediatorTest, BombsBlastFromTheLastCellBackWithTheirStagger) {
    // Cell 22 is a bomb that nobody taps, so it is not armed when the detonator goes off.
    auto card = joinCard(cardRecord({{3, ROW}, {17, ROW}, {0, CROSS}, {22, COLUMN}}));
    // The tap order differs from the blast order on purpose: the chain goes by falling cell id,
    // 17, 3, 0, and not by the order of daubs.
    for (int id : {3, 17, 0})
        callAndTap(card, id);
    callAndTap(card, 6);
    for (int n : {70, 71, 72})
        draw(n);
    // Bomb 17 first, at once: its row (2) without itself.
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 1u);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL)[0].get("valid_pos").toInt(), 17);
    EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_DAUB_SPECL)[0].get("jsdbdPos")), (std::vector<int>{2, 7, 12, 22}));
    // Four cells (3, 17, 0 and 6) were marked before, so the blast takes 4 to 7.
    EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_DAUB_SPECL)[0].get("jsdbdSeq")), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(soundCount("64"), 1u);
    host.advance(150);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 1u)
        << "the next bomb waits 0.2 s after a five-cell blast";
    // 150 + 60 = 210 ms, just past the 0.2 s wait.
    host.advance(60);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 2u);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL)[1].get("valid_pos").toInt(), 3);
    EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_DAUB_SPECL)[1].get("jsdbdPos")), (std::vector<int>{8, 13, 18, 23}));
    host.advance(250);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 3u);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL)[2].get("valid_pos").toInt(), 0)
        << "the corner cross: itself, right, below";
    // Id 5 is the same row in the next column and id 1 the next row in the same column; cell 0 has
    // no neighbour to the left or above.
    EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_DAUB_SPECL)[2].get("jsdbdPos")), (std::vector<int>{5, 1}));
    EXPECT_EQ(soundCount("64"), 1u) << "once per draw";
    host.advance(2000);
    // The column bomb at 22 was uncovered by the blast of row 2: armed for the next detonator.
    EXPECT_TRUE(card->bombCell(22)->hasBomb());
    EXPECT_NE(card->bombCell(22)->stateDisplay(), nullptr);
    // A bomb armed by a blast does not join the chain already running.
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 3u);
}

TEST_F(SplRoom07CardMediatorTest, ABlastLeavesACountingDetonatorAlone) {
    auto card = joinCard(cardRecord({{3, ROW}, {17, ROW}}));
    for (int id : {3, 17, 6})
        callAndTap(card, id);
    // The third draw blasts bomb 17 at once and leaves bomb 3 waiting out its 0.2 s. The clock
    // must not advance before cell 8 is tapped, or bomb 3's blast would daub that cell first.
    for (int n : {70, 71, 72})
        draw(n);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 1u);
    // While the chain runs, a plain daub in row 3 makes the next detonator; the row's blast then
    // passes over it.
    callAndTap(card, 8);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_SAVE_FRDATA).size(), 2u);
    host.advance(2000);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 2u);
    // Still the full 3: cell 8 is in row 3 (8 % 5), but the blast neither daubs it again nor
    // changes its count.
    EXPECT_EQ(card->bombCell(8)->state(), 3) << "its count is its own";
    EXPECT_NE(card->bombCell(8)->stateDisplay(), nullptr) << "and so is its icon";
    EXPECT_EQ(card->activeDetonator(), 8);
}

TEST_F(SplRoom07CardMediatorTest, ARejoinedCardRebuildsItsDetonator) {
    // The state expected is 3 less the numbers called since the detonator was made at 6: 7 called
    // gives 2, 8 gives 1, and from 9 on it has gone off.
    struct Case {
        const char* name;
        int called;
        int expectedState;
        bool counting;
    };
    // Detonator 11 was made when 6 numbers were called, the one before it (5) at 2.
    for (const Case& c : {Case{"two draws left", 7, 2, true}, Case{"one draw left", 8, 1, true},
                          Case{"gone off", 9, SplRoom07CellView::STATE_DET_USED, false},
                          Case{"long gone", 20, SplRoom07CellView::STATE_DET_USED, false}}) {
        SCOPED_TRACE(c.name);
        // Each case joins its card at index 0, so the previous view and the round's data have to
        // go first.
        for (auto& view : cards)
            view->cleanUp();
        cards.clear();
        room->cleanCurrentGameData(ModelKeys::model());
        std::vector<int> called;
        // Distinct numbers that are not on the card: 66 to 75, then 166 to 175.
        for (int i = 0; i < c.called; ++i)
            called.push_back(66 + i % 10 + (i >= 10 ? 100 : 0));
        // The order of marks decides which detonator a bomb belongs to: bomb 0 was marked before
        // detonator 5, bomb 3 after it and before detonator 11.
        auto card = joinCard(cardRecord({{0, ROW}, {3, COLUMN}}, {0, 5, 3, 11}, {{5, 2}, {11, 6}}), called);
        EXPECT_FALSE(card->bombCell(0)->hasBomb()) << "marked before the earlier detonator: blasted already";
        // Bomb 3 waits for detonator 11, so it is there only while that one still counts.
        EXPECT_EQ(card->bombCell(3)->hasBomb(), c.counting);
        EXPECT_EQ(card->bombCell(11)->cellType(), SplRoom07CellModel::CELL_DETONATOR);
        EXPECT_EQ(card->bombCell(11)->state(), c.expectedState);
        EXPECT_EQ(card->activeDetonator(), c.counting ? 11 : -1) << "never two counting";
        // Sent messages pile up over the cases, so only the difference is compared.
        const auto before = sent(core::SFSProConstants::AEVT_SAVE_FRDATA).size();
        callAndTap(card, 20);
        EXPECT_EQ(sent(core::SFSProConstants::AEVT_SAVE_FRDATA).size(), before + (c.counting ? 0u : 1u));
    }
}

TEST_F(SplRoom07CardMediatorTest, BadHiddenSetsGiveAPlainCardAndALogLine) {
    // One set is a cell short, one holds a value above the bomb types and one a negative value. A
    // single bad entry drops the whole set, not just that cell.
    for (const auto& record : {cardRecord({{3, ROW}}, {}, {}, 24), cardRecord({{3, 7}}), cardRecord({{3, -1}})}) {
        // Emptied for each record so that an earlier record's log line cannot satisfy the check.
        lines.clear();
        for (auto& view : cards)
            view->cleanUp();
        cards.clear();
        room->cleanCurrentGameData(ModelKeys::model());
        auto card = joinCard(record);
        for (int id = 0; id < 25; ++id)
            EXPECT_FALSE(card->bombCell(id)->isBombCell()) << id;
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("no special content") != std::string::npos;
        }));
    }
}

TEST_F(SplRoom07CardMediatorTest, AWonCardBlastsNoMore) {
    auto card = joinCard(cardRecord({{4, ROW}}));
    callAndTap(card, 4);
    callAndTap(card, 6);
    // The win comes after the bomb is armed and the detonator made, but before the third draw.
    card->playBingoAnim(ViewKeys::view(), 1, true);
    for (int n : {70, 71, 72})
        draw(n);
    host.advance(2000);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_DAUB_SPECL).empty());
}

TEST_F(SplRoom07CardMediatorTest, CleanUpEndsTheChainAndItsDelays) {
    auto card = joinCard(cardRecord({{3, ROW}, {17, ROW}}));
    for (int id : {3, 17, 6})
        callAndTap(card, id);
    for (int n : {70, 71, 72})
        draw(n);
    // Bomb 17 has blasted and bomb 3 is still waiting, so the clean-up has a pending delay to
    // cancel.
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 1u);
    card->cleanUp();
    host.advance(3000);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 1u);
}

TEST_F(SplRoom07CardMediatorTest, ABlackoutClaimsOnceAlsoWhenJoinedComplete) {
    std::vector<int> all;
    for (int id = 0; id < 25; ++id)
        all.push_back(id);
    std::vector<int> called;
    for (int id : all)
        called.push_back(numberAt(id));
    // Every cell is marked on joining, so no daub can trigger the claim; it has to come from the
    // restored state.
    auto card = joinCard(cardRecord({}, all), called);
    host.advance(500);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u) << "the claim waited for the mediator";
    host.advance(2000);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u);
}

}  // namespace
}  // namespace bingo::testing
