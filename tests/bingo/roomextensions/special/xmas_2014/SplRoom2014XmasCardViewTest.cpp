#include "bingo/roomextensions/special/xmas_2014/XmasRoomFixture.h"

#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasBingoAnim.h"
#include "platform/display/TextField.h"

namespace bingo::testing {
namespace {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Point;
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

// On a card moved and scaled after its set-up (and again during a turn), the turning ring and
// each ball on its way move by whole device pixels from where that move starts, so that what
// they show is drawn once; every place they come to rest is exactly the layout's.
TEST_F(SplRoom2014XmasCardViewTest, TheRingAndTheBallsMoveByWholeDevicePixels) {
    const auto& layout = *UILayout::getValues(UILayoutKeys::SPL_2014_XMAS_CARD);
    const double ringX = layout[4], sockStep = layout[6], ballX = layout[11], ballY = layout[12], fallY = layout[14];
    // A long turn with a late ball that lands, a full turn whose ball meets the filled sock, a
    // short turn.
    std::vector<int> dice(R::CELLS, 1);
    dice[0] = 3, dice[1] = 5, dice[2] = 2;
    auto card = joinXmasCard(xmasRecord(dice));
    card->setX(300.3);
    card->setY(260.45);
    card->setScale(1.7);
    const auto movedWhole = [](const DisplayObject& parent, Point at, Point from) {
        const auto a = parent.localToGlobal(at), f = parent.localToGlobal(from);
        const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
        return whole(a.x - f.x) && whole(a.y - f.y);
    };
    const auto& ring = *card->ringContainer();
    bool turned = false, rescaled = false, fell = false, entered = false, lost = false;
    for (int id : {0, 1, 2})
        callAndTapCell(card, id);
    ASSERT_TRUE(until([&] {
        if (ring.x() != ringX) {
            turned = true;
            EXPECT_TRUE(movedWhole(*card, {ring.x(), ring.y()}, {ringX, ring.y()})) << "the ring at " << ring.x();
        }
        for (const auto& [key, ball] : card->runningBalls()) {
            EXPECT_EQ(ball->x(), ballX);
            const double y = ball->y();
            if (y == ballY || y == fallY) continue;
            // Down the chute from the top; then into the sock, shrinking, or on out of the chute.
            const bool falling = y < fallY;
            (falling ? fell : ball->scaleX() < 1 ? entered : lost) = true;
            EXPECT_TRUE(movedWhole(*ball->parent(), {ballX, y}, {ballX, falling ? ballY : fallY}))
                << key << " at " << y;
        }
        if (turned && !rescaled) {
            card->setX(120.15);
            card->setScale(1.3);
            rescaled = true;
        }
        return !card->animating();
    }));
    EXPECT_TRUE(turned && fell && entered && lost);
    EXPECT_EQ(ring.x(), ringX);
    for (std::size_t i = 0; i < card->socks().size(); ++i) {
        EXPECT_EQ(card->socks()[i]->x(), static_cast<double>(i) * sockStep);
        if (const auto& ball = card->socks()[i]->ball()) {
            EXPECT_EQ(ball->y(), 0);
        }
    }
    EXPECT_EQ(card->socksSum(), 200) << "the first and the short turn's balls landed";
}

}  // namespace
}  // namespace bingo::testing
