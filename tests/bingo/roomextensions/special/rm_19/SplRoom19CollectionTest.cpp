#include "bingo/roomextensions/special/rm_19/DiverRoomFixture.h"
#include "platform/display/SimpleButton.h"

namespace bingo::testing {
namespace {

class SplRoom19CollectionTest : public DiverRoomFixture {
protected:
    void SetUp() override { setUpDiverRoom(); }

    // Levels of 5, 8 and 12 pearls, as the room's settings have them; the player has count of
    // the current level.
    static std::vector<std::array<int, 4>> levels(int level, int count) {
        std::vector<std::array<int, 4>> out = {{1, 5, 500, 5}, {1, 0, 1000, 8}, {1, 0, 2000, 12}};
        for (int n = 1; n <= 3; ++n)
            out[static_cast<std::size_t>(n - 1)][1] =
                n < level ? out[static_cast<std::size_t>(n - 1)][3] : (n == level ? count : 0);
        return out;
    }

    static int shownSlots(const std::shared_ptr<OpenedPopup<SplRoom19Collection>>& popup, int level) {
        int shown = 0;
        for (int j = 1; popup->slot(level, j); ++j)
            shown += popup->slot(level, j)->visible();
        return shown;
    }
};

// Opened from a button: the counter shows the player's pearls at once and nothing flies.
TEST_F(SplRoom19CollectionTest, OpenedFromAButtonShowsThePearlsAtOnce) {
    auto popup = openPearls(1, 0, levels(1, 3));
    ASSERT_TRUE(popup->art());
    EXPECT_EQ(popup->counterText(), "3/5");
    EXPECT_EQ(shownSlots(popup, 1), 3);
    EXPECT_TRUE(popup->shell(1, true)->visible());
    EXPECT_FALSE(popup->shell(2, true)->visible());
    EXPECT_TRUE(popup->shell(2, false)->visible());
    host.advance(3000);
    EXPECT_EQ(popup->counterText(), "3/5");
    EXPECT_EQ(popup->pearlsFlying(), 0);
}

// After a game that brought 2 pearls: the counter first shows the count before the round; after
// 0.75 s both slots fly in together from above, and when they land it shows the new count.
TEST_F(SplRoom19CollectionTest, NewPearlsFlyIntoTheirSlots) {
    auto popup = openPearls(2, 2, levels(2, 5));
    EXPECT_EQ(popup->counterText(), "3/8");
    EXPECT_EQ(shownSlots(popup, 2), 3);
    EXPECT_EQ(shownSlots(popup, 1), 5) << "an earlier level's shell is full";
    EXPECT_DOUBLE_EQ(popup->counterPlace().x, 520.9) << "beside the second shell";
    const double slotX = popup->slot(2, 5)->x();
    host.advance(800);
    EXPECT_EQ(popup->pearlsFlying(), 2);
    EXPECT_EQ(shownSlots(popup, 2), 5);
    EXPECT_NE(popup->slot(2, 5)->x(), slotX) << "on its way";
    EXPECT_EQ(popup->counterText(), "3/8");
    ASSERT_TRUE(until([&] { return popup->pearlsFlying() == 0; }));
    EXPECT_EQ(popup->counterText(), "5/8");
    EXPECT_DOUBLE_EQ(popup->slot(2, 5)->x(), slotX) << "back in its place";
}

// Pearls beyond the level's target get no slot and the counter stops at the target.
TEST_F(SplRoom19CollectionTest, PearlsBeyondTheTargetAreNotDrawn) {
    auto popup = openPearls(1, 4, levels(1, 7), true);
    EXPECT_EQ(popup->counterText(), "3/5");
    ASSERT_TRUE(until([&] { return popup->pearlsFlying() == 0 && popup->counterText() == "5/5"; }));
    EXPECT_EQ(shownSlots(popup, 1), 5);
}

// A completed, unclaimed level: only its claim button is shown, enabled, and a tap claims it.
TEST_F(SplRoom19CollectionTest, OnlyTheCurrentLevelsClaimButtonShows) {
    auto popup = openPearls(2, 0, levels(2, 8), true, false);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(popup->claimButton(n)->visible(), n == 2) << n;
    auto claim = popup->claimButton(2);
    EXPECT_TRUE(claim->mouseEnabled());
    EXPECT_TRUE(popup->shell(1, true)->visible() && popup->shell(2, true)->visible());
    EXPECT_TRUE(popup->shell(3, false)->visible());
    const auto box = claim->getBounds(stage.get());
    stage->handleMouseDown(box.x + box.width / 2, box.y + box.height / 2);
    stage->handleMouseUp(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_EQ(popup->completions, 1);
    auto open = openPearls(1, 0, levels(1, 2), false, false);
    EXPECT_FALSE(open->claimButton(1)->mouseEnabled()) << "an incomplete level cannot be claimed";
}

}  // namespace
}  // namespace bingo::testing
