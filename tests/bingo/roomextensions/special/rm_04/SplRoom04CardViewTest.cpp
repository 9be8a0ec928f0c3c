#include "bingo/roomextensions/special/rm_04/CrackRoomFixture.h"
#include "bingo/roomextensions/special/rm_04/SplRoom04AnimationScripts.h"
#include "bingo/roomextensions/special/rm_04/SplRoom04BingoAnim.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "platform/display/MovieClip.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using R = CrackRoomRules;
using platform::display::MovieClip;

class SplRoom04CardViewTest : public CrackRoomFixture {
protected:
    void SetUp() override { setUpCrackRoom(); }

    // The cells of the card's row r, left to right.
    static std::vector<int> rowCells(int r) {
        std::vector<int> out;
        for (int c = 0; c < R::COLUMNS; ++c)
            out.push_back(c * R::ROWS + r);
        return out;
    }
    // Marks both of a row's first two cells: its block breaks.
    void breakRow(const std::shared_ptr<SplRoom04CardView>& card, int r) {
        callAndTap(card, rowCells(r)[0]);
        callAndTap(card, rowCells(r)[1]);
    }
    static int frameOf(const std::shared_ptr<MovieClip>& clip) { return clip ? clip->currentFrame() : -1; }
    std::size_t claims() const { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(); }
};

// The first and second marks in a row crack and break its block, each with the crack sound; the
// third and fourth change nothing and sound nothing.
TEST_F(SplRoom04CardViewTest, MarksInARowCrackThenBreakItsBlock) {
    auto card = joinCard(crackRecord());
    ASSERT_TRUE(card->initialized());
    ASSERT_TRUE(card->ball());
    EXPECT_EQ(card->ballPos(), 0);
    EXPECT_DOUBLE_EQ(card->ball()->y(), card->ballY(0));
    struct Step {
        int frame;
        std::size_t sounds;
    };
    const std::vector<Step> steps = {
        {R::FRAME_CRACKED, 1}, {R::FRAME_BROKEN, 2}, {R::FRAME_BROKEN, 2}, {R::FRAME_BROKEN, 2}};
    const auto cells = rowCells(3);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        callAndTap(card, cells[i]);
        EXPECT_EQ(card->crackCounts()[3], static_cast<int>(i + 1));
        EXPECT_EQ(frameOf(card->blockBack(3)), steps[i].frame) << "mark " << i + 1;
        EXPECT_EQ(frameOf(card->blockFront(3)), steps[i].frame) << "mark " << i + 1;
        EXPECT_EQ(soundCount(SplRoom04CardView::SOUND_CRACK), steps[i].sounds) << "mark " << i + 1;
    }
    EXPECT_EQ(frameOf(card->blockBack(2)), R::FRAME_INTACT) << "other rows keep their blocks";
    EXPECT_EQ(card->ballPos(), 0) << "a broken block below an intact ball block leaves the ball";
    EXPECT_FALSE(card->ballMoving());
}

// The ball falls through every broken block in one move, 0.4 s a block with a bounce, and rests in
// the first intact one; below the last block it drops out fading and is hidden.
struct Drop {
    std::vector<int> rowsBroken;  // in this order
    int restsIn;                  // 5: gone
    double seconds;               // of the last move, until the ball rests or is hidden
};

class SplRoom04DropTest : public SplRoom04CardViewTest, public ::testing::WithParamInterface<Drop> {};

TEST_P(SplRoom04DropTest, TheBallFallsToTheFirstIntactBlock) {
    const auto& c = GetParam();
    auto card = joinCard(crackRecord());
    for (std::size_t i = 0; i + 1 < c.rowsBroken.size(); ++i) {
        breakRow(card, c.rowsBroken[i]);
        ASSERT_TRUE(until([&] { return !card->ballMoving(); }));
        host.advance(1000);
    }
    const int from = card->ballPos();
    breakRow(card, c.rowsBroken.back());
    if (c.restsIn < R::BALL_GONE) {
        EXPECT_EQ(card->ballPos(), c.restsIn) << "the ball's place is set at once";
    }
    // Halfway through the move the ball is still on its way.
    host.advance(static_cast<int>(c.seconds * 500));
    EXPECT_TRUE(card->ball()->visible());
    EXPECT_GT(card->ball()->y(), card->ballY(from));
    host.advance(static_cast<int>(c.seconds * 500) + 60);
    EXPECT_EQ(card->ballPos(), c.restsIn);
    if (c.restsIn < R::BALL_GONE) {
        EXPECT_NEAR(card->ball()->y(), card->ballY(c.restsIn), 0.01);
        EXPECT_TRUE(card->ball()->visible());
    } else {
        EXPECT_FALSE(card->ball()->visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, SplRoom04DropTest,
                         ::testing::Values(Drop{{0}, 1, 0.4},                // one block
                                           Drop{{1, 2, 0}, 3, 1.2},          // through two broken blocks
                                           Drop{{0, 1, 2, 3, 4}, 5, 0.4},    // from block 4: fades out
                                           Drop{{0, 2, 3, 4, 1}, 5, 1.6}));  // to block 4 in 1.2 s, then out

// Five broken blocks make exactly one claim, 0.1 s after the mark that broke the last one, even
// when more marks follow.
TEST_F(SplRoom04CardViewTest, TheFifthBrokenBlockClaimsOnce) {
    auto card = joinCard(crackRecord());
    for (int r = 0; r < 4; ++r)
        breakRow(card, r);
    callAndTap(card, rowCells(4)[0]);
    host.advance(500);
    EXPECT_EQ(claims(), 0u);
    callAndTap(card, rowCells(4)[1]);
    host.advance(50);
    EXPECT_EQ(claims(), 0u) << "the check runs 0.1 s after the mark";
    host.advance(100);
    EXPECT_EQ(claims(), 1u);
    callAndTap(card, rowCells(4)[2]);
    callAndTap(card, rowCells(0)[3]);
    host.advance(3000);
    EXPECT_EQ(claims(), 1u);
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_CHCk_BNGO)[0].get("cid").toInt(), 0);
}

// A round joined again shows what its marks did, at once and silently: one mark cracks its row's
// block, two hide it; the ball stands where it rests.
TEST_F(SplRoom04CardViewTest, ARejoinedCardShowsItsBlocksAndBallWithoutASound) {
    // Row 0 broken, row 1 cracked, row 2 broken.
    auto card = joinCard(crackRecord({0, 5, 1, 2, 12}));
    ASSERT_TRUE(card->initialized());
    EXPECT_EQ(card->crackCounts(), (R::Counts{2, 1, 2, 0, 0}));
    EXPECT_FALSE(card->blockBack(0)->visible());
    EXPECT_FALSE(card->blockFront(0)->visible());
    EXPECT_EQ(frameOf(card->blockFront(1)), R::FRAME_CRACKED);
    EXPECT_TRUE(card->blockFront(1)->visible());
    EXPECT_FALSE(card->blockFront(2)->visible());
    EXPECT_EQ(card->ballPos(), 1);
    EXPECT_DOUBLE_EQ(card->ball()->y(), card->ballY(1)) << "placed, not moved";
    EXPECT_FALSE(card->ballMoving());
    EXPECT_TRUE(sounds.empty());
    host.advance(2000);
    EXPECT_EQ(claims(), 0u);
}

// A card joined again with every block broken but no claim made yet claims once, and only once
// its mediator listens (the card is built before it joins the screen).
TEST_F(SplRoom04CardViewTest, ARejoinedCompleteCardClaimsOnceItsMediatorListens) {
    std::vector<int> marks;
    for (int r = 0; r < R::ROWS; ++r)
        for (int c = 0; c < 2; ++c)
            marks.push_back(c * R::ROWS + r);
    auto card = joinCard(crackRecord(marks), 0, true);
    EXPECT_EQ(card->ballPos(), R::BALL_GONE);
    EXPECT_FALSE(card->ball()->visible());
    host.advance(1000);
    EXPECT_EQ(claims(), 0u) << "no mediator yet: the claim waits";
    root->addChild(card);
    ASSERT_TRUE(until([&] { return claims() > 0; }));
    callAndTap(card, 15);
    host.advance(3000);
    EXPECT_EQ(claims(), 1u);
}

// A card restored as no longer active shows its win at the last frame, the ball in its colour,
// and never calls bingo by itself.
TEST_F(SplRoom04CardViewTest, AnInactiveCardShowsItsWinAtTheLastFrame) {
    auto card = joinCard(crackRecord({0, 5}, 4, false));
    auto win = std::dynamic_pointer_cast<SplRoom04BingoAnim>(card->winAnim());
    ASSERT_TRUE(win);
    ASSERT_TRUE(win->scriptAnim());
    EXPECT_EQ(win->scriptAnim()->currentFrame(), SplRoom04AnimationScripts::BINGO_ANIM_TOTAL_FRAMES);
    auto ball = std::dynamic_pointer_cast<MovieClip>(win->scriptChild()->getChildByName("ballMc"));
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->currentFrame(), 4);
    for (int r = 0; r < R::ROWS; ++r)
        for (int c = 0; c < 2; ++c)
            call(numberAt(c * R::ROWS + r));
    host.advance(2000);
    EXPECT_EQ(claims(), 0u);
}

// An accepted claim plays the room's win: three script frames a display frame, resting on frame 46.
TEST_F(SplRoom04CardViewTest, AnAcceptedClaimPlaysTheWinToItsLastFrame) {
    auto card = joinCard(crackRecord({}, 2));
    for (int r = 0; r < R::ROWS; ++r)
        breakRow(card, r);
    ASSERT_TRUE(until([&] { return claims() > 0; }));
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"cid": 0, "bingo": 1, "rank": 0, "cdStus": 1})");
    auto win = std::dynamic_pointer_cast<SplRoom04BingoAnim>(card->winAnim());
    ASSERT_TRUE(win && win->scriptAnim());
    EXPECT_EQ(win->scriptAnim()->currentFrame(), 4) << "frame 1 + 3 at once";
    auto ball = std::dynamic_pointer_cast<MovieClip>(win->scriptChild()->getChildByName("ballMc"));
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->currentFrame(), 2) << "the card's colour";
    ASSERT_TRUE(until([&] { return win->scriptAnim()->currentFrame() == 46; }));
    host.advance(1000);
    EXPECT_EQ(win->scriptAnim()->currentFrame(), 46);
}

// A free cell placed by a booster counts as a mark of its row and is reported to the server.
TEST_F(SplRoom04CardViewTest, AFreeCellCountsAndIsReported) {
    auto card = joinCard(crackRecord());
    room->cards()[0]->pushBooster(ModelKeys::model(), 7, PowerupTypes::BSTR_FCLL1);
    card->getCellByPos(7)->playPlaceAnim(PowerupTypes::BSTR_FCLL1, {});
    ASSERT_TRUE(until([&] { return card->crackCounts()[2] == 1; }));
    EXPECT_EQ(frameOf(card->blockFront(2)), R::FRAME_CRACKED);
    ASSERT_TRUE(until([&] { return !sent(core::SFSProConstants::AEVT_DAUB_FCELL).empty(); }));
    const auto report = sent(core::SFSProConstants::AEVT_DAUB_FCELL)[0];
    EXPECT_EQ(report.get("pos").toInt(), 7);
    EXPECT_FALSE(report.get("markWild").toBool());
}

// A card cleaned up while its ball falls leaves nothing running that touches it.
TEST_F(SplRoom04CardViewTest, CleanUpMidDropStopsTheBall) {
    auto card = joinCard(crackRecord());
    breakRow(card, 0);
    ASSERT_TRUE(card->ballMoving());
    card->cleanUp();
    EXPECT_FALSE(card->ball());
    host.advance(3000);
}

}  // namespace
}  // namespace bingo::testing
