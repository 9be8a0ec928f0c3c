#include "bingo/roomextensions/special/xmas_2014/XmasRoomFixture.h"

#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasBingoAnim.h"
#include "platform/display/TextField.h"

namespace bingo::testing {
namespace {

using platform::display::DisplayObjectContainer;
using platform::display::TextField;

class SplRoom2014XmasCardViewTest : public XmasRoomFixture {
protected:
    void SetUp() override { setUpXmasRoom(); }

    // Marks the cells one after another, as fast as the calls come, and lets the animations run out.
    void playLive(const std::shared_ptr<SplRoom2014XmasCardView>& card, const std::vector<int>& marks) {
        for (int id : marks)
            callAndTapCell(card, id);
        ASSERT_TRUE(until([&] { return !card->animating(); }));
    }

    static std::string winText(const SplRoom2014XmasCardView& card) {
        auto anim = std::dynamic_pointer_cast<SplRoom2014XmasBingoAnim>(card.winAnim());
        auto art = anim ? std::dynamic_pointer_cast<DisplayObjectContainer>(anim->art()) : nullptr;
        auto mc = art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("mc")) : nullptr;
        auto field = mc ? std::dynamic_pointer_cast<TextField>(mc->getChildByName("rankTxt")) : nullptr;
        return field ? field->text() : std::string("(none)");
    }
};

// A card joined again with its marks shows its socks exactly as live play leaves them: the same
// turns, the same first-ball-wins, without animating.
TEST_F(SplRoom2014XmasCardViewTest, ARejoinedCardEqualsLivePlay) {
    const std::vector<int> dice = {3, 5, 6, 1, 2, 4, 4, 2, 6, 1, 5, 3, 2, 2, 1, 6};
    const std::vector<int> balls = {100, 500, 1000, 100, 500, 100, 100, 1000, 500, 100, 100, 500, 1000, 100, 500, 100};
    const std::vector<std::vector<int>> games = {{2, 8, 3, 15}, {4, 5, 9, 12, 7, 0, 1}};
    unsigned index = 0;
    for (const auto& marks : games) {
        SCOPED_TRACE(::testing::PrintToString(marks));
        auto live = joinXmasCard(xmasRecord(dice, balls), index++);
        playLive(live, marks);
        auto rejoined = joinXmasCard(xmasRecord(dice, balls, marks), index++);
        EXPECT_FALSE(rejoined->animating());
        EXPECT_EQ(shownSocks(*rejoined), shownSocks(*live));
        EXPECT_EQ(rejoined->ring(), live->ring());
        EXPECT_EQ(rejoined->socksSum(), R::heldSum(R::replay(marks, dice, balls)));
        EXPECT_NE(shownSocks(*live).front().second, 0) << "the sock under the chute holds a ball";
    }
}

// Marks are shown one after another, in marking order; the claim goes with the mark that fills
// the fifth sock, while the balls are still falling, and only once.
TEST_F(SplRoom2014XmasCardViewTest, MarksAnimateInTurnAndTheWinningMarkClaims) {
    auto card = joinXmasCard(xmasRecord());
    for (int id : {0, 1, 2, 3})
        callAndTapCell(card, id);
    EXPECT_TRUE(card->animating());
    EXPECT_LE(card->runningDice().size(), 1u) << "one animation at a time";
    EXPECT_EQ(claims, 0) << "four socks hold a ball";
    callAndTapCell(card, 4);
    EXPECT_TRUE(R::allFilled(card->ring()));
    EXPECT_EQ(claims, 1) << "the fifth sock's mark claims";
    EXPECT_TRUE(card->animating()) << "the balls are still on their way";
    callAndTapCell(card, 5);
    ASSERT_TRUE(until([&] { return !card->animating(); }));
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(card->socksSum(), 500);
    EXPECT_TRUE(card->runningBalls().empty()) << "the lost ball is gone";
    for (const auto& sock : card->socks())
        EXPECT_TRUE(sock->hasBall()) << "every sock shows its ball once the animations have run";
}

// A card that has won shows its win at its end with the socks' money and never calls again; a
// card whose sets are not one valid value per cell turns nothing and claims nothing.
TEST_F(SplRoom2014XmasCardViewTest, AWonCardShowsItsMoneyAndBadSetsGiveNoContent) {
    std::vector<int> balls(R::CELLS, 1000);
    auto won = joinXmasCard(xmasRecord({}, balls, {0, 1, 2, 3, 4, 5}, false));
    ASSERT_TRUE(won->winAnim());
    EXPECT_EQ(winText(*won), "$5000");
    host.advance(2000);
    EXPECT_EQ(claims, 0);

    balls[3] = 300;
    auto bad = joinXmasCard(xmasRecord({}, balls), 1);
    for (int id = 0; id < R::CELLS; ++id)
        callAndTapCell(bad, id);
    host.advance(5000);
    EXPECT_FALSE(bad->animating());
    EXPECT_EQ(bad->socksSum(), 0);
    EXPECT_EQ(claims, 0) << "no special content, no claim";
}

}  // namespace
}  // namespace bingo::testing
