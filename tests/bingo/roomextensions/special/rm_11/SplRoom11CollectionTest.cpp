/*
 * Tests the tree popup, which shows one slot per collected item and a counter beside it. It opens
 * on the count without the new items, then brings the slots and the counter up to the full count
 * as time passes. The reward button is tested by sending it a click directly, once on a finished
 * level and once on an unfinished one.
 */
#include "bingo/roomextensions/special/rm_11/SplRoom11Collection.h"
#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11CardView.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11CellView.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11RoomModel.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"

namespace bingo::testing {
namespace {

const std::vector<std::array<int, 4>> LEVELS = {{1, 0, 500, 20}, {1, 0, 1000, 50}, {1, 0, 2000, 80}};

class SplRoom11CollectionTest : public WalkerRoomFixture<SplRoom11RoomModel, SplRoom11CardView, SplRoom11CellView> {
protected:
    void SetUp() override { setUpRoom("rm_11", "236", "room_11_special"); }

    // Slots are looked up by name, mc_1 upwards; a name the art does not have counts as not shown.
    static int visibleSlots(const std::shared_ptr<OpenedPopup<SplRoom11Collection>>& popup) {
        int shown = 0;
        for (int n = 1; n <= SplRoom11Collection::SLOTS; ++n)
            if (auto slot = popup->art()->getChildByName("mc_" + std::to_string(n)); slot && slot->visible()) ++shown;
        return shown;
    }
};

// The counter starts at count - added and ends at count, both held within 0 to 80. So 82 with 4
// new runs from 78 to 80, and 2 with 5 new starts at 0 instead of -3.
TEST_F(SplRoom11CollectionTest, NewSlotsPopInAndTheCounterCountsUpWithinTheTree) {
    struct Case {
        int count, added;
        const char* before;
        int slotsBefore;
        const char* after;
        int slotsAfter;
    } cases[] = {
        {10, 0, "10/80", 10, "10/80", 10},
        {10, 3, "7/80", 7, "10/80", 10},
        {82, 4, "78/80", 78, "80/80", 80},
        // Every new item lies beyond the last slot: the count still moves up.
        {85, 3, "80/80", 80, "80/80", 80},
        {2, 5, "0/80", 0, "2/80", 2},
    };
    for (const auto& c : cases) {
        auto popup = openCollection<SplRoom11Collection>(1, c.count, c.added, LEVELS);
        ASSERT_TRUE(popup->art());
        EXPECT_EQ(popup->shownCount(), c.before) << c.count << "+" << c.added;
        EXPECT_EQ(visibleSlots(popup), c.slotsBefore) << c.count << "+" << c.added;
        ASSERT_TRUE(until([&] { return popup->shownCount() == c.after; })) << c.count << "+" << c.added;
        EXPECT_EQ(visibleSlots(popup), c.slotsAfter);
        // Each case cleans up and removes its popup, so that the next one opens on a stage without
        // it.
        popup->cleanUp();
        root->removeChild(popup);
    }
}

TEST_F(SplRoom11CollectionTest, ACompletedLevelClaimsWithItsButton) {
    // Level 1 needs 20 items: 20 lets the button claim, while the 12 used below does not.
    auto popup = openCollection<SplRoom11Collection>(1, 20, 0, LEVELS, true, false);
    auto button = std::dynamic_pointer_cast<platform::display::SimpleButton>(popup->art()->getChildByName("rewardBtn"));
    ASSERT_TRUE(button);
    button->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    // Read straight after the click with no time passed, so the claim has to happen within the
    // click itself.
    EXPECT_EQ(popup->completions, 1);
    auto waiting = openCollection<SplRoom11Collection>(1, 12, 0, LEVELS);
    auto grey = std::dynamic_pointer_cast<platform::display::SimpleButton>(waiting->art()->getChildByName("rewardBtn"));
    grey->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    EXPECT_EQ(waiting->completions, 0) << "an unfinished level claims nothing";
}

}  // namespace
}  // namespace bingo::testing
