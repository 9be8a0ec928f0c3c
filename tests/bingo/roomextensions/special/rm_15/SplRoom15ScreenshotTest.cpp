/*
 * Renders the plane room and its suitcase popup at chosen moments of their animations. Each test
 * passes a fixed time, shoots, then checks that the animation was still under way, so a change in
 * timing fails the test.
 */
#include "bingo/roomextensions/special/rm_15/PlaneRoomFixture.h"

namespace bingo::testing {
namespace {

// Draws the plane room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_15_*.png are copies of these).
class SplRoom15ScreenshotTest : public PlaneRoomFixture {
protected:
    void SetUp() override {
        setUpPlaneRoom(2, R"({"req_city": 5})");
        injector().unmap<core::LocaleXML>();
        injector().mapValue(realLocale());
    }
};

TEST_F(SplRoom15ScreenshotTest, APlaneInFlight) {
    addBackground("bg_room_15", "RoomBg15");
    std::vector<int> dice(PlaneRoomRules::CELLS);
    // Gives 3, 2, 1, 6, 5, 4 and repeats, so every die is within 1-6.
    for (int i = 0; i < PlaneRoomRules::CELLS; ++i)
        dice[static_cast<std::size_t>(i)] = 1 + (i * 5 + 2) % 6;
    const std::vector<std::vector<int>> marks = {{0, 5, 10}, {3, 6}};
    std::vector<std::shared_ptr<SplRoom15CardView>> shown;
    for (unsigned i = 0; i < 2; ++i) {
        auto card = joinCard(planeRecord(dice, marks[i], i == 0 ? 4 : 0), i);
        card->setX(150 + i * 980);
        card->setY(300);
        card->setScale(1.3);
        shown.push_back(card);
    }
    // Neither tap reaches the target of 5 cities, whose claim would stop the plane: each card has
    // visited only 3 after its roll.
    callAndTap(shown[0], 13);
    callAndTap(shown[1], 9);
    ASSERT_TRUE(until([&] { return shown[0]->flying() && shown[1]->flying(); }));
    host.advance(700);
    shoot("rm_15_round.png");
    EXPECT_TRUE(shown[0]->flying());
}

TEST_F(SplRoom15ScreenshotTest, TheSuitcases) {
    std::vector<int> counts(14, 0);
    for (int j : {1, 2, 4, 6, 9, 10, 13})
        counts[static_cast<std::size_t>(j - 1)] = 1;
    // Souvenirs 6 and 10 have a count of 1, all of it just won, so both stay hidden until the
    // reveal at 1 s, 150 ms before the shot.
    auto popup = openSuitcases(2, counts, {{6, 1}, {10, 1}});
    host.advance(1150);
    shoot("rm_15_collection.png");
    EXPECT_EQ(popup->revealed().size(), 2u) << "mid reveal";
}

}  // namespace
}  // namespace bingo::testing
