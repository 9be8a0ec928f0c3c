/*
 * Opens the rocket room's collection popup through the fixture and reads its labels, icons and
 * claim buttons back. Each test gives a level and the player's count for each of its five items,
 * some also the items just won. Labels and icons are addressed by row, which is the level, then by
 * item, both from 1. Animation runs on the time that host.advance() and until() pass, so what is
 * read right after opening is the state before the fly-in.
 */
#include "bingo/roomextensions/special/rm_14/SplRoom14Collection.h"
#include "bingo/roomextensions/special/rm_14/RocketRoomFixture.h"
#include "platform/display/SimpleButton.h"

namespace bingo::testing {
namespace {

using namespace platform::display;

class SplRoom14CollectionTest : public RocketRoomFixture {
protected:
    void SetUp() override { setUpRocketRoom(); }

    static std::shared_ptr<SimpleButton> claim(const std::shared_ptr<OpenedPopup<SplRoom14Collection>>& popup,
                                               int row) {
        return std::dynamic_pointer_cast<SimpleButton>(popup->art()->getChildByName("claimBtn_" + std::to_string(row)));
    }
    // A missing icon counts as not grey, and any filter counts as grey, so this suits the icons in
    // the slots but not the flying one, whose glow is a filter too.
    static bool grey(const std::shared_ptr<MovieClip>& icon) { return icon && !icon->filters().empty(); }
};

// Opened from elsewhere: rows before the level done, the level's counts final, rows after grey.
TEST_F(SplRoom14CollectionTest, EachRowShowsItsLevelsState) {
    // The goals are 2, 3 and 4 for rows 1 to 3. The counts belong to level 2 alone, so each is
    // measured against 3.
    auto popup = openRocketCollection(2, {3, 0, 1, 5, 2});
    ASSERT_TRUE(popup->art());
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(popup->labelText(1, k), "2/2");
        EXPECT_EQ(popup->labelFrame(1, k), 2);
        EXPECT_FALSE(grey(popup->icon(1, k)));
        // Icon frames run on from row to row, five to a row: row 2 starts after frame 5, so its
        // items take frames 6 to 10.
        EXPECT_EQ(popup->icon(2, k)->currentFrame(), 5 + k);
        EXPECT_EQ(popup->labelFrame(3, k), 1);
        EXPECT_TRUE(grey(popup->icon(3, k)));
        EXPECT_EQ(popup->labelText(3, k), "0/4");
    }
    EXPECT_EQ(popup->labelText(2, 1), "3/3");
    EXPECT_EQ(popup->labelFrame(2, 1), 2);
    EXPECT_EQ(popup->labelText(2, 2), "0/3");
    EXPECT_TRUE(grey(popup->icon(2, 2))) << "an item not found yet";
    EXPECT_EQ(popup->labelText(2, 4), "3/3") << "a count beyond the goal shows the goal";
    EXPECT_EQ(popup->labelFrame(2, 3), 1);
    host.advance(5000);
    EXPECT_FALSE(popup->flyingIcon()) << "no fly-in";
    for (int row = 1; row <= 3; ++row)
        EXPECT_FALSE(claim(popup, row)->mouseEnabled()) << "nothing to claim";
    EXPECT_FALSE(popup->art()->getChildByName("shareCheck_1")->visible());
    EXPECT_TRUE(popup->art()->getChildByName("shareCheck_2")->visible());
}

// The item just won flies in: it first shows as before the round, then lands and counts up.
TEST_F(SplRoom14CollectionTest, TheItemJustWonFliesIntoItsSlot) {
    struct Case {
        int count;
        std::string before, after;
        int frameBefore, frameAfter;
        bool flies;
    };
    // The count already includes the item won, so the popup starts from one less, capped at the
    // goal of 3: a count of 1 starts at "0/3", 3 at "2/3". With 4 the earlier count was 3, already
    // full, so nothing flies.
    const Case cases[] = {{1, "0/3", "1/3", 1, 1, true}, {3, "2/3", "3/3", 1, 2, true}, {4, "3/3", "3/3", 2, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto popup = openRocketCollection(2, {0, c.count, 0, 0, 0}, {{2, 1}});
        EXPECT_EQ(popup->labelText(2, 2), c.before);
        EXPECT_EQ(popup->labelFrame(2, 2), c.frameBefore);
        EXPECT_EQ(grey(popup->icon(2, 2)), c.count == 1) << "a first one was grey before";
        if (!c.flies) {
            host.advance(4000);
            EXPECT_FALSE(popup->flyingIcon());
            continue;
        }
        ASSERT_TRUE(until([&] { return popup->flyingIcon() != nullptr; })) << "shown after 1 s";
        EXPECT_EQ(popup->flyingIcon()->currentFrame(), 7) << "item 2 of level 2";
        EXPECT_FALSE(popup->flyingIcon()->filters().empty()) << "it glows";
        ASSERT_TRUE(until([&] { return popup->flyingIcon() == nullptr; })) << "it lands";
        // The slot's icon must have its colour by the time the flying icon is gone, while the
        // label's text and then its frame may follow later.
        EXPECT_FALSE(grey(popup->icon(2, 2)));
        ASSERT_TRUE(until([&] { return popup->labelText(2, 2) == c.after; }));
        ASSERT_TRUE(until([&] { return popup->labelFrame(2, 2) == c.frameAfter; }));
        popup->cleanUp();
    }
}

TEST_F(SplRoom14CollectionTest, ACompletedLevelIsClaimedFromItsRow) {
    auto popup = openRocketCollection(1, {2, 2, 2, 2, 2}, {}, true, false);
    auto button = claim(popup, 1);
    ASSERT_TRUE(button->mouseEnabled());
    EXPECT_FALSE(claim(popup, 2)->mouseEnabled());
    // The tap is sent through the stage at the button's centre, in stage coordinates, so it
    // reaches the button by the same route as a player's.
    auto box = button->getBounds(stage.get());
    stage->handleMouseDown(box.x + box.width / 2, box.y + box.height / 2);
    stage->handleMouseUp(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_EQ(popup->completions, 1);
    EXPECT_FALSE(button->mouseEnabled()) << "one claim per tap";
}

TEST_F(SplRoom14CollectionTest, ClosingDuringTheFlyInEndsIt) {
    auto popup = openRocketCollection(1, {0, 1, 0, 0, 0}, {{2, 1}});
    // The flight must be seen under way before the clean-up, or the null at the end would prove
    // nothing.
    ASSERT_TRUE(until([&] { return popup->flyingIcon() != nullptr; }));
    popup->cleanUp();
    host.advance(5000);
    EXPECT_FALSE(popup->flyingIcon());
}

}  // namespace
}  // namespace bingo::testing
