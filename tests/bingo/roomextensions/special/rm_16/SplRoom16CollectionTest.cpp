#include "bingo/roomextensions/special/rm_16/BasketRoomFixture.h"
#include "platform/display/TextField.h"

#include <cmath>

namespace bingo::testing {
namespace {

class SplRoom16CollectionTest : public BasketRoomFixture {
protected:
    void SetUp() override { setUpBasketRoom(); }

    // Levels of 5, 10 and 15 gems (the path's points 0 to 15); the player has count of the
    // current level.
    static std::vector<std::array<int, 4>> levels(int level, int count) {
        std::vector<std::array<int, 4>> out = {{1, 0, 500, 5}, {1, 0, 1000, 10}, {1, 0, 2000, 15}};
        out[static_cast<std::size_t>(level - 1)][1] = count;
        return out;
    }

    std::shared_ptr<OpenedPopup<SplRoom16Collection>> openPath(int level, int count, int added, bool completed = false,
                                                               bool claimed = false) {
        return openCollection<SplRoom16Collection>(level, count, added, levels(level, count), completed, claimed);
    }

    static bool at(const platform::display::DisplayObjectPtr& figure,
                   const platform::display::DisplayObjectPtr& point) {
        return figure && point && std::abs(figure->x() - point->x()) < 0.01 &&
               std::abs(figure->y() - point->y()) < 0.01;
    }
};

// Opened from the buy-card screen: nothing moves, the ghost stands at the player's count, the
// points up to it are gone and the pumpkins of this level and later show.
TEST_F(SplRoom16CollectionTest, OpenedWithoutNewGemsTheGhostStandsAtTheCount) {
    auto popup = openPath(2, 7, 0);
    ASSERT_TRUE(popup->art());
    EXPECT_TRUE(at(popup->ghost(), popup->pathPoint(7)));
    for (int n = 0; n <= 15; ++n)
        EXPECT_EQ(popup->pathPoint(n)->visible(), n > 7) << n;
    EXPECT_FALSE(popup->pumpkin(1)->visible());
    EXPECT_TRUE(popup->pumpkin(2)->visible() && popup->pumpkin(3)->visible());
    auto txt = std::dynamic_pointer_cast<platform::display::TextField>(
        std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(popup->reward(2))->getChildByName("txt"));
    EXPECT_EQ(txt->text(), "1000");
    host.advance(5000);
    EXPECT_EQ(popup->gemsToShow(), 0);
    EXPECT_TRUE(at(popup->ghost(), popup->pathPoint(7)));
    EXPECT_EQ(popup->completions, 0);
    EXPECT_TRUE(popup->closeEnabled());

    auto done = openPath(1, 5, 0, true);
    EXPECT_EQ(done->completions, 1) << "a completed, unclaimed level starts its completion at once";
}

// New gems that pass the level's count: they fly one by one onto the next points, the ghost walks
// them, the completion starts at the required point and the walk goes on; the close button is
// off meanwhile. Gem frames are 1 to 3 only.
TEST_F(SplRoom16CollectionTest, NewGemsFlyThenTheGhostWalksThemAndCompletesTheLevel) {
    auto popup = openPath(1, 6, 3);
    EXPECT_EQ(popup->start(), 3);
    EXPECT_EQ(popup->gemsToShow(), 3);
    EXPECT_FALSE(popup->closeEnabled());
    host.advance(900);
    EXPECT_TRUE(popup->gems().empty()) << "the gems start after 1 s";
    ASSERT_TRUE(until([&] { return popup->gems().size() == 3; }));
    for (const auto& gem : popup->gems())
        EXPECT_TRUE(gem->currentFrame() >= 1 && gem->currentFrame() <= 3);
    ASSERT_TRUE(until([&] { return popup->stepsWalked() == 2; }));
    EXPECT_TRUE(at(popup->ghost(), popup->pathPoint(5)));
    EXPECT_EQ(popup->completions, 1) << "at the level's count";
    EXPECT_FALSE(popup->pumpkin(1)->visible());
    ASSERT_TRUE(until([&] { return popup->stepsWalked() == 3 && popup->closeEnabled(); }));
    EXPECT_TRUE(at(popup->ghost(), popup->pathPoint(6)));
    EXPECT_FALSE(popup->pathPoint(6)->visible());
}

// At the path's last point nothing moves: no gem flies past it and no step is walked.
TEST_F(SplRoom16CollectionTest, NothingMovesPastTheLastPoint) {
    auto full = openPath(3, 17, 2);
    EXPECT_EQ(full->start(), 15);
    EXPECT_EQ(full->gemsToShow(), 0);
    host.advance(6000);
    EXPECT_TRUE(full->gems().empty());
    EXPECT_TRUE(at(full->ghost(), full->pathPoint(15)));
    EXPECT_TRUE(full->closeEnabled());

    auto near = openPath(3, 16, 3);
    EXPECT_EQ(near->start(), 13);
    EXPECT_EQ(near->gemsToShow(), 2) << "only up to point 15";
    ASSERT_TRUE(until([&] { return near->stepsWalked() == 2 && near->closeEnabled(); }));
    EXPECT_TRUE(at(near->ghost(), near->pathPoint(15)));
}

// The last level claimed: no pumpkin or reward shows.
TEST_F(SplRoom16CollectionTest, TheLastLevelClaimedShowsNoPumpkin) {
    auto popup = openPath(3, 15, 0, true, true);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(popup->pumpkin(i)->visible()) << i;
        EXPECT_FALSE(popup->reward(i)->visible()) << i;
    }
}

}  // namespace
}  // namespace bingo::testing
