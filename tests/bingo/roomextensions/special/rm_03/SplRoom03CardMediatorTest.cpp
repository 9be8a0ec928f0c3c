/*
 * Taps cells of the gem room's card and follows a blast from the daub to its end. The model and
 * the server messages change at the tap, while the view's blasted cells and the bingo claim wait
 * until the blast is over, so the tests check one side before blastsEnd and the other after it.
 * Messages and sounds are read from the fixture's recorded lists.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "bingo/roomextensions/special/rm_03/GemRoomFixture.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03CardModel.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03CellModel.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/GemRoomRules.h"

namespace bingo::testing {
namespace {

constexpr int RED = SplRoom03CellModel::GEM_TYPE_RED;
constexpr int BLUE = SplRoom03CellModel::GEM_TYPE_BLUE;

class SplRoom03CardMediatorTest : public GemRoomFixture {};

TEST_F(SplRoom03CardMediatorTest, ADaubedGemReportsItsRowAtOnceAndTheViewDaubsItWhenTheBlastEnds) {
    auto card = joinCard(cardRecord({{12, RED}}));
    callAndTap(card, 12);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_CELL).size(), 1u);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_CELL)[0].get("pos").toInt(), 12);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_CELL)[0].get("seq").toInt(), 0);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 1u);
    const auto blast = sent(core::SFSProConstants::AEVT_DAUB_SPECL)[0];
    EXPECT_EQ(blast.get("cid").toInt(), 0);
    EXPECT_EQ(blast.get("valid_pos").toInt(), 12);
    // Cell ids run down the columns, five to a column, so id % 5 is the row: 12 % 5 = 2 gives 2,
    // 7, 12, 17 and 22. The tapped cell is left out because its own daub message already reported
    // it.
    EXPECT_EQ(ints(blast.get("jsdbdPos")), (std::vector<int>{2, 7, 17, 22})) << "the middle row, left to right";
    // Sequence numbers carry on across both messages: the tap took 0, so the four blasted cells
    // take 1 to 4.
    EXPECT_EQ(ints(blast.get("jsdbdSeq")), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(soundCount("52"), 1u);
    auto model = room->cards()[0];
    for (int id : {2, 7, 17, 22})
        EXPECT_TRUE(model->hasMarked(id)) << "the model learns of the blast at once: " << id;
    EXPECT_EQ(card->blastsRunning(), 1u);
    EXPECT_EQ(card->gemCell(2)->daubState(), CellView::DAUB_TYPE_UNDAUBD) << "the view waits for the blast";

    ASSERT_TRUE(blastsEnd(card));
    for (int id : {2, 7, 12, 17, 22})
        EXPECT_EQ(card->gemCell(id)->daubState(), CellView::DAUB_TYPE_CALLED) << id;
    EXPECT_EQ(card->gemCell(7)->daubState(), CellView::DAUB_TYPE_CALLED);
    EXPECT_EQ(card->getCellByPos(11)->daubState(), CellView::DAUB_TYPE_UNDAUBD) << "only its row";
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 1u);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty()) << "no blackout yet";
}

TEST_F(SplRoom03CardMediatorTest, WhatABlastReportsDependsOnWhatTheRowHoldsAlready) {
    struct Case {
        const char* what;
        std::map<int, int> gems;
        std::vector<int> daubsFirst;  // plain daubs before the gem's
        int gem;
        std::size_t messages;
        std::vector<int> positions;
        std::size_t sounds;
    };
    // Rows follow from id % 5. Gem 4 completes row 4 after 9, 14, 19 and 24, which leaves nothing
    // to list. Gem 20 in row 0 finds 5 and 15 daubed and lists 0 and 10. Gem 1 marks 16, itself a
    // gem, whose own blast adds a sound but finds row 1 already marked.
    const std::vector<Case> cases = {
        {"a full row but the gem: the blast plays, nothing to report", {{4, BLUE}}, {9, 14, 19, 24}, 4, 0, {}, 1},
        {"a partly daubed row lists the rest", {{20, RED}}, {5, 15}, 20, 1, {0, 10}, 1},
        {"two gems in one row: a second blast, no second message",
         {{1, RED}, {16, BLUE}},
         {},
         1,
         1,
         {6, 11, 16, 21},
         2},
    };
    // One fixture serves all cases, so recorded messages and sounds, the round's data and the old
    // card views are cleared before the next card joins.
    for (const auto& c : cases) {
        sentCodes.clear();
        sentParams.clear();
        sounds.clear();
        room->cleanCurrentGameData(ModelKeys::model());
        for (auto& old : cards)
            old->cleanUp();
        cards.clear();
        auto card = joinCard(cardRecord(c.gems));
        for (int id : c.daubsFirst)
            callAndTap(card, id);
        callAndTap(card, c.gem);
        ASSERT_TRUE(blastsEnd(card)) << c.what;
        ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), c.messages) << c.what;
        if (c.messages) {
            EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_DAUB_SPECL)[0].get("jsdbdPos")), c.positions) << c.what;
            // The daubs made before the blast, the gem's own included, have used the numbers from
            // 0. With 5 and 15 first and then gem 20, that is 3, so cells 0 and 10 must carry 3
            // and 4.
            const int before = static_cast<int>(c.daubsFirst.size()) + 1;
            const auto seq = ints(sent(core::SFSProConstants::AEVT_DAUB_SPECL)[0].get("jsdbdSeq"));
            for (std::size_t i = 0; i < seq.size(); ++i)
                EXPECT_EQ(seq[i], before + static_cast<int>(i)) << c.what;
        }
        EXPECT_EQ(soundCount("52"), c.sounds) << c.what;
        for (int id : GemRoomRules::rowCells(c.gem))
            EXPECT_EQ(card->getCellByPos(id)->daubState(), CellView::DAUB_TYPE_CALLED) << c.what << ": " << id;
    }
}

TEST_F(SplRoom03CardMediatorTest, AnUncalledNumberStaysUndaubed) {
    auto card = joinCard(cardRecord({{12, RED}}));
    tap(card, numberAt(12));
    host.advance(1000);
    EXPECT_EQ(card->gemCell(12)->daubState(), CellView::DAUB_TYPE_UNDAUBD);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_DAUB_CELL).empty());
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_DAUB_SPECL).empty());
}

TEST_F(SplRoom03CardMediatorTest, TheBlastThatCompletesTheCardClaimsBingoOnceAfterItEnds) {
    // One gem in each row: five daubs blast the whole card.
    auto card = joinCard(cardRecord({{0, RED}, {1, BLUE}, {2, RED}, {3, BLUE}, {4, RED}}));
    // Each of these four daubs is left to finish its blast, so just the last row is open when cell
    // 4 is tapped.
    for (int id = 0; id < 4; ++id) {
        callAndTap(card, id);
        ASSERT_TRUE(blastsEnd(card)) << id;
    }
    callAndTap(card, 4);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty())
        << "the last row is reported, not yet daubed in the view";
    ASSERT_TRUE(until([this] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }));
    EXPECT_EQ(card->blastsRunning(), 0u) << "the claim follows the blast";
    host.advance(2000);
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u) << "claimed once";
    // All 25 daubs are in the claim: five taps and four blasted cells for each, 5 + 5 x 4.
    EXPECT_EQ(ints(sent(core::SFSProConstants::AEVT_CHCk_BNGO)[0].get("jsdbdSeq")).size(), 25u);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 5u);
}

TEST_F(SplRoom03CardMediatorTest, AWonCardBlastsNoMore) {
    auto card = joinCard(cardRecord({{2, RED}, {7, BLUE}}));
    callAndTap(card, 2);
    // The win starts while the first blast still runs. That blast goes on to mark cell 7, the
    // row's other gem, and a won card must not start a blast for it.
    card->playBingoAnim(ViewKeys::view(), 1);
    ASSERT_TRUE(blastsEnd(card));
    host.advance(500);
    EXPECT_EQ(soundCount("52"), 1u) << "the second gem of the row, marked by the blast, stays still";
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_SPECL).size(), 1u);
}

TEST_F(SplRoom03CardMediatorTest, BadHiddenSetsAndRejoinedMarksBlastNothing) {
    // One entry short of the 25 cells, the hidden set is dropped as a whole: the model holds 25
    // zeros, and a line in the log says why.
    auto bad = joinCard(cardRecord({{12, RED}}, {}, 24));
    EXPECT_EQ(std::dynamic_pointer_cast<SplRoom03CardModel>(room->cards()[0])->gemTypes(), std::vector<int>(25, 0));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("bhid_set1 has 24 entries") != std::string::npos;
    }));
    callAndTap(bad, 12);
    ASSERT_TRUE(blastsEnd(bad));
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_DAUB_SPECL).empty()) << "no special content";

    room->cleanCurrentGameData(ModelKeys::model());
    bad->cleanUp();
    cards.clear();
    auto rejoined = joinCard(cardRecord({{12, RED}}, {12, 3}));
    host.advance(1000);
    EXPECT_EQ(rejoined->gemCell(12)->daubState(), CellView::DAUB_TYPE_CALLED);
    EXPECT_EQ(soundCount("52"), 0u) << "a mark the card comes back with blasts nothing";
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_DAUB_SPECL).empty());
}

TEST_F(SplRoom03CardMediatorTest, ACardThatComesBackCompleteClaimsByItself) {
    std::vector<int> all(25);
    // Marks for ids 0 to 24 make the card complete on joining, without a tap.
    std::iota(all.begin(), all.end(), 0);
    joinCard(cardRecord({{12, RED}}, all));
    EXPECT_TRUE(until([this] { return !sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty(); }));
    host.advance(500);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(), 1u);
}

TEST_F(SplRoom03CardMediatorTest, ABlastRunningAtCleanUpEndsWithTheCard) {
    auto card = joinCard(cardRecord({{12, RED}}));
    callAndTap(card, 12);
    ASSERT_EQ(card->blastsRunning(), 1u);
    card->cleanUp();
    EXPECT_EQ(card->blastsRunning(), 0u);
    // Gives a leftover callback time to run; a claim now would come from a card already cleaned
    // up.
    host.advance(2000);
    EXPECT_TRUE(sent(core::SFSProConstants::AEVT_CHCk_BNGO).empty());
}

}  // namespace
}  // namespace bingo::testing
