/*
 * Joins two socks cards with three marks each already played, adds one live mark to each, and
 * shoots the stage while both balls are on their way. It needs the runningBalls wait before the
 * fixed advance.
 */
#include "bingo/roomextensions/special/xmas_2014/XmasRoomFixture.h"

namespace bingo::testing {
namespace {

// Draws the socks room on the 2048 x 1536 stage and writes a PNG into the build folder
// (docs/screens/xmas_2014_round.png is a copy of it).
class SplRoom2014XmasScreenshotTest : public XmasRoomFixture {
protected:
    void SetUp() override { setUpXmasRoom(2); }
};

TEST_F(SplRoom2014XmasScreenshotTest, BallsDroppingIntoTheStockings) {
    addBackground("bg_room_25", "RoomBg25");
    std::vector<int> dice(R::CELLS), balls(R::CELLS);
    for (int i = 0; i < R::CELLS; ++i) {
        // Every die lands in 1 to 6, running 3, 2, 1, 6, 5, 4 and round again.
        dice[static_cast<std::size_t>(i)] = 1 + (i * 5 + 2) % 6;
        balls[static_cast<std::size_t>(i)] = R::BALL_VALUES[(i * 7) % 3];
    }
    const std::vector<std::vector<int>> marks = {{0, 5, 10}, {3, 6, 12}};
    std::vector<std::shared_ptr<SplRoom2014XmasCardView>> shown;
    for (unsigned i = 0; i < 2; ++i) {
        auto card = joinXmasCard(xmasRecord(dice, balls, marks[i]), i);
        card->setX(170 + i * 980);
        card->setY(260);
        card->setScale(1.45);
        shown.push_back(card);
    }
    // Neither cell is among its card's earlier marks, so each tap starts a new turn.
    callAndTapCell(shown[0], 13);
    callAndTapCell(shown[1], 9);
    ASSERT_TRUE(until([&] { return !shown[0]->runningBalls().empty() && !shown[1]->runningBalls().empty(); }));
    host.advance(1300);
    shoot("xmas_2014_round.png");
    EXPECT_TRUE(shown[0]->animating());
}

}  // namespace
}  // namespace bingo::testing
