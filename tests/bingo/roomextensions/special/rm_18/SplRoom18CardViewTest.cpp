#include <numeric>

#include "bingo/roomextensions/special/rm_18/PrinceRoomFixture.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using R = PrinceRoomRules;

class SplRoom18CardViewTest : public PrinceRoomFixture {
protected:
    void SetUp() override { setUpPrinceRoom(); }

    std::size_t claims() const { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(); }
    void mark(const std::shared_ptr<CardView>& card, int pos) { callAndTap(card, pos); }
    bool idle(const std::shared_ptr<SplRoom18CardView>& card) {
        return until([&] { return !card->jumping(); });
    }
    static std::string label(const std::shared_ptr<SplRoom18CardView>& card, int figure) {
        const auto& animator = card->character(figure);
        return animator ? animator->currentFrameLabel().value_or("(none)") : "(gone)";
    }
};

// A built card: both figures on it, the prince over the princess, the love animation hidden.
TEST_F(SplRoom18CardViewTest, AnActiveCardShowsBothFigures) {
    auto card = joinCard(princeRecord());
    ASSERT_TRUE(card->initDone());
    ASSERT_TRUE(card->character(R::PRINCE));
    ASSERT_TRUE(card->character(R::PRINCESS));
    EXPECT_DOUBLE_EQ(card->character(R::PRINCE)->x(), 210.35);
    EXPECT_DOUBLE_EQ(card->character(R::PRINCESS)->y(), 64.75);
    EXPECT_GT(card->getChildIndex(card->character(R::PRINCE)), card->getChildIndex(card->character(R::PRINCESS)));
    EXPECT_FALSE(card->loveShown());
}

// A mark on an odd cell moves the prince, on an even one the princess, one jump to its next label;
// marks in quick succession play one after another and a fifth mark of a figure plays nothing.
TEST_F(SplRoom18CardViewTest, MarksMakeTheirFiguresJumpInTurn) {
    auto card = joinCard(princeRecord());
    mark(card, 7);
    mark(card, 12);
    EXPECT_EQ(card->stepTrack(R::PRINCE), 1);
    EXPECT_EQ(card->stepTrack(R::PRINCESS), 0) << "the princess waits for the prince's jump";
    EXPECT_EQ(card->marksWaiting(), 2u);
    ASSERT_TRUE(until([&] { return card->stepTrack(R::PRINCESS) == 1; }));
    EXPECT_EQ(label(card, R::PRINCE), "jump_1");
    ASSERT_TRUE(idle(card));
    EXPECT_EQ(label(card, R::PRINCESS), "jump_1");
    for (int pos : {1, 3, 5, 9}) {
        mark(card, pos);
        ASSERT_TRUE(idle(card));
    }
    EXPECT_EQ(card->stepTrack(R::PRINCE), 5);
    EXPECT_EQ(label(card, R::PRINCE), "jump_4") << "the fifth mark plays nothing";
    EXPECT_EQ(card->marksWaiting(), 0u);
    EXPECT_EQ(claims(), 0u);
}

// The eighth jump's end claims once; later marks are only queued.
TEST_F(SplRoom18CardViewTest, BothArrivedClaimsOnce) {
    auto card = joinCard(princeRecord());
    for (int pos : {1, 0, 3, 2, 5, 4, 7, 6}) {
        mark(card, pos);
        ASSERT_TRUE(idle(card));
    }
    EXPECT_EQ(claims(), 1u);
    mark(card, 9);
    host.advance(3000);
    EXPECT_EQ(claims(), 1u);
    EXPECT_EQ(card->stepTrack(R::PRINCE), 4) << "a mark after the claim moves nothing";
}

// A full card claims though neither figure has made its four jumps: marks faster than the jumps.
TEST_F(SplRoom18CardViewTest, AFullCardClaims) {
    auto card = joinCard(princeRecord());
    for (int pos = 0; pos < R::CELLS - 1; ++pos)
        mark(card, pos);
    EXPECT_EQ(claims(), 0u);
    mark(card, R::CELLS - 1);
    EXPECT_EQ(claims(), 1u);
    EXPECT_LT(card->stepTrack(R::PRINCE), R::JUMPS);
}

// A card joined again stands as live play left it: the figures on the labels of their counts,
// or, with both arrived, gone behind the love animation with the claim made once.
struct Rejoin {
    const char* name;
    std::vector<int> marks;
    const char* prince;
    const char* princess;
    bool claims;
};

class SplRoom18RejoinTest : public SplRoom18CardViewTest, public ::testing::WithParamInterface<Rejoin> {};

TEST_P(SplRoom18RejoinTest, ARejoinedCardEqualsLivePlay) {
    const auto& c = GetParam();
    auto live = joinCard(princeRecord(), 0);
    for (int pos : c.marks) {
        mark(live, pos);
        ASSERT_TRUE(idle(live));
    }
    const auto liveClaims = claims();
    auto rejoined = joinCard(princeRecord(c.marks), 1);
    rejoined->setX(420);
    host.advance(500);
    EXPECT_EQ(rejoined->stepTrack(R::PRINCE), live->stepTrack(R::PRINCE));
    EXPECT_EQ(rejoined->stepTrack(R::PRINCESS), live->stepTrack(R::PRINCESS));
    EXPECT_EQ(label(rejoined, R::PRINCE), c.prince);
    EXPECT_EQ(label(rejoined, R::PRINCESS), c.princess);
    EXPECT_EQ(rejoined->loveShown(), c.claims);
    EXPECT_EQ(claims() - liveClaims, c.claims ? 1u : 0u) << "the rejoined card claims as live play did";
    EXPECT_EQ(liveClaims, c.claims ? 1u : 0u);
    if (!c.claims) {
        EXPECT_EQ(label(live, R::PRINCE), c.prince);
        EXPECT_EQ(label(live, R::PRINCESS), c.princess);
    }
}

INSTANTIATE_TEST_SUITE_P(Rejoins, SplRoom18RejoinTest,
                         ::testing::Values(Rejoin{"OnePrinceMark", {7}, "jump_1", "(none)", false},
                                           Rejoin{"SomeOfEach", {1, 0, 3, 2, 5}, "jump_3", "jump_2", false},
                                           Rejoin{
                                               "ThePrinceBeyondFour", {1, 3, 5, 7, 9, 0, 2}, "jump_4", "jump_2", false},
                                           Rejoin{"BothArrived", {1, 0, 3, 2, 5, 4, 7, 6}, "(gone)", "(gone)", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// When the server confirms, the prince proposes, the figures give way to the love animation,
// then the win follows.
TEST_F(SplRoom18CardViewTest, TheProposalComesBeforeTheWin) {
    auto card = joinCard(princeRecord());
    for (int pos : {1, 0}) {
        mark(card, pos);
        ASSERT_TRUE(idle(card));
    }
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"cid": 0, "cdStus": 1, "bingo": 1, "rank": 0})");
    EXPECT_FALSE(card->winAnim()) << "the prince proposes first";
    ASSERT_TRUE(until([&] { return card->winAnim() != nullptr; }));
    EXPECT_FALSE(card->character(R::PRINCE));
    EXPECT_FALSE(card->character(R::PRINCESS));
    EXPECT_TRUE(card->loveShown());
}

// A won card shows its win at once, without figures or proposal.
TEST_F(SplRoom18CardViewTest, AnInactiveCardShowsItsWinOnly) {
    auto card = joinCard(princeRecord({1, 3}, false));
    EXPECT_TRUE(card->winAnim());
    ASSERT_TRUE(card->character(R::PRINCE));
    EXPECT_FALSE(card->character(R::PRINCE)->parent());
}

// A free cell placed by a booster makes its figure jump and is reported.
TEST_F(SplRoom18CardViewTest, AFreeCellMakesItsFigureJump) {
    auto card = joinCard(princeRecord());
    room->cards()[0]->pushBooster(ModelKeys::model(), 4, PowerupTypes::BSTR_FCLL1);
    card->getCellByPos(4)->playPlaceAnim(PowerupTypes::BSTR_FCLL1, {});
    ASSERT_EQ(sent(core::SFSProConstants::AEVT_DAUB_FCELL).size(), 1u);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_FCELL)[0].get("seq").toInt(), 1) << "the card's marks with it";
    EXPECT_EQ(card->stepTrack(R::PRINCESS), 1);
}

// Clean-up mid-jump: nothing runs after it.
TEST_F(SplRoom18CardViewTest, CleanUpMidJumpEndsIt) {
    auto card = joinCard(princeRecord());
    mark(card, 1);
    mark(card, 3);
    host.advance(100);
    card->cleanUp();
    host.advance(3000);
    EXPECT_EQ(card->marksWaiting(), 0u);
    EXPECT_EQ(claims(), 0u);
}

}  // namespace
}  // namespace bingo::testing
