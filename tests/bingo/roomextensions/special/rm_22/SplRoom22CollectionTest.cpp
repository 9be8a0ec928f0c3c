#include "bingo/roomextensions/special/rm_22/LightsRoomFixture.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace bingo::testing {
namespace {

class SplRoom22CollectionTest : public LightsRoomFixture {
protected:
    void SetUp() override { setUpLightsRoom(); }

    // Levels of 3, 5 and 8 gifts, as the room's settings have them; the player has count of the
    // current level.
    static std::vector<std::array<int, 4>> levels(int level, int count) {
        std::vector<std::array<int, 4>> out = {{1, 3, 500, 3}, {1, 0, 1000, 5}, {1, 0, 2000, 8}};
        for (int n = 1; n <= 3; ++n)
            out[static_cast<std::size_t>(n - 1)][1] =
                n < level ? out[static_cast<std::size_t>(n - 1)][3] : (n == level ? count : 0);
        return out;
    }

    std::shared_ptr<OpenedPopup<SplRoom22Collection>> openGifts(int level, int added, int count,
                                                                bool completed = false) {
        return openCollection<SplRoom22Collection>(level, count, added, levels(level, count), completed, false);
    }

    static int shownGifts(const std::shared_ptr<OpenedPopup<SplRoom22Collection>>& popup, int level) {
        int shown = 0;
        for (int j = 1; popup->gift(level, j); ++j)
            shown += popup->gift(level, j)->visible();
        return shown;
    }
};

// Opened with no new gifts: counters and pictures at once, earlier levels full, later ones empty
// and hidden; nothing flies.
TEST_F(SplRoom22CollectionTest, OpenedWithoutNewGiftsShowsTheCountsAtOnce) {
    auto popup = openGifts(2, 0, 3);
    ASSERT_TRUE(popup->art());
    const std::vector<std::string> counters = {"3/3", "3/5", "0/8"};
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(popup->counterText(n), counters[static_cast<std::size_t>(n - 1)]) << n;
    EXPECT_EQ(shownGifts(popup, 1), 3);
    EXPECT_EQ(shownGifts(popup, 2), 3);
    EXPECT_TRUE(popup->giftContainer(1)->visible());
    EXPECT_FALSE(popup->giftContainer(3)->visible());
    auto title = std::dynamic_pointer_cast<platform::display::TextField>(popup->art()->getChildByName("titleTxt"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Gift Collection");
    host.advance(4000);
    EXPECT_EQ(popup->counterText(2), "3/5");
    EXPECT_EQ(popup->giftsFlying(), 0);
}

// Two gifts won on a level holding three of five: 1/5 for 2 s, then both fly in together, glowing,
// and the counter reads 3/5 as they land; gifts beyond the level's count are not drawn.
TEST_F(SplRoom22CollectionTest, NewGiftsFlyInAfterTwoSeconds) {
    auto popup = openGifts(2, 2, 3);
    EXPECT_EQ(popup->counterText(2), "1/5");
    EXPECT_EQ(shownGifts(popup, 2), 1);
    const double x = popup->gift(2, 3)->x();
    host.advance(1900);
    EXPECT_EQ(popup->giftsFlying(), 0) << "not before 2 s";
    host.advance(200);
    EXPECT_EQ(popup->giftsFlying(), 2);
    EXPECT_EQ(shownGifts(popup, 2), 3);
    EXPECT_NE(popup->gift(2, 3)->x(), x) << "on its way";
    EXPECT_EQ(popup->counterText(2), "1/5");
    ASSERT_TRUE(until([&] { return popup->giftsFlying() == 0; }));
    EXPECT_EQ(popup->counterText(2), "3/5");
    EXPECT_DOUBLE_EQ(popup->gift(2, 3)->x(), x);
    ASSERT_EQ(popup->gift(2, 3)->filters().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::display::GlowFilter>(popup->gift(2, 3)->filters()[0]));
    EXPECT_FALSE(popup->gift(2, 4)->visible());

    auto over = openGifts(1, 3, 5, true);
    EXPECT_EQ(over->counterText(1), "2/3");
    ASSERT_TRUE(until([&] { return over->giftsFlying() == 0 && over->counterText(1) == "3/3"; }));
    EXPECT_EQ(shownGifts(over, 1), 3);
}

// A completed, unclaimed level enables only its own claim button, and a tap claims it.
TEST_F(SplRoom22CollectionTest, OnlyTheCompletedLevelCanBeClaimed) {
    auto popup = openGifts(2, 0, 5, true);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(popup->claimButton(n)->mouseEnabled(), n == 2) << n;
    auto claim = popup->claimButton(2);
    const auto box = claim->getBounds(stage.get());
    stage->handleMouseDown(box.x + box.width / 2, box.y + box.height / 2);
    stage->handleMouseUp(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_EQ(popup->completions, 1);
    auto open = openGifts(1, 0, 2);
    EXPECT_FALSE(open->claimButton(1)->mouseEnabled()) << "an incomplete level cannot be claimed";
}

}  // namespace
}  // namespace bingo::testing
