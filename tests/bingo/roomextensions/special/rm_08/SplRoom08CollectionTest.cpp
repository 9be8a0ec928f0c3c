/*
 * Opens the dig room's collection popup with chosen level counts and reads back its four boxes:
 * counter text, gold, tick, glow and reward button. The helpers look the parts up by name in the
 * popup's art, so they work only while that art exists. Time matters just for newly won pounds,
 * which pulse on the current box before its counter moves; a popup without new pounds shows its
 * final state as soon as it opens.
 */
#include "bingo/roomextensions/special/rm_08/SplRoom08Collection.h"
#include "bingo/roomextensions/special/rm_08/DigRoomFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace bingo::testing {
namespace {

using namespace platform::display;
using Levels = std::vector<std::array<int, 4>>;

class SplRoom08CollectionTest : public DigRoomFixture {
protected:
    void SetUp() override { setUpDigRoom(); }

    // Looks among the direct children of the art and gives null both for a missing name and for a
    // child of another type.
    template <typename T>
    static std::shared_ptr<T> child(const std::shared_ptr<OpenedPopup<SplRoom08Collection>>& popup,
                                    const std::string& name) {
        return std::dynamic_pointer_cast<T>(popup->art()->getChildByName(name));
    }
    static bool usable(const std::shared_ptr<SimpleButton>& button) { return button && button->mouseEnabled(); }
    // What the button's label reads in its up state.
    static std::string label(const std::shared_ptr<SimpleButton>& button) {
        // The text belongs to the up state, not to the button itself, so the state is opened
        // first; a missing link ends in a marker text that no reward can equal.
        auto state = button ? std::dynamic_pointer_cast<DisplayObjectContainer>(button->upState()) : nullptr;
        auto txt = state ? std::dynamic_pointer_cast<TextField>(state->getChildByName("txt")) : nullptr;
        return txt ? txt->text() : "(no label)";
    }
    // Sends the press and the release through the stage at the target's centre, so the button gets
    // them as it would from a real tap. The bounds are taken in stage units because the handlers
    // expect those.
    void press(const DisplayObjectPtr& target) {
        auto box = target->getBounds(stage.get());
        stage->handleMouseDown(box.x + box.width / 2, box.y + box.height / 2);
        stage->handleMouseUp(box.x + box.width / 2, box.y + box.height / 2);
    }
};

// [mandatory, player's count, reward, required] per level.
Levels levels(int u1, int u2, int u3, int u4) {
    // The goals rise with the level, 50, 100, 150 and 200, and form the right-hand number of each
    // counter.
    return {{1, u1, 500, 50}, {1, u2, 1000, 100}, {1, u3, 2000, 150}, {1, u4, 4000, 200}};
}

TEST_F(SplRoom08CollectionTest, NewPoundsGlowOnTheCurrentBoxAndCountUp) {
    // Level 1 stands at 20 pounds, 5 of them new, so its counter opens at 20 - 5 = 15 and reaches
    // 20 once the pulse is over.
    auto popup = openCollection<SplRoom08Collection>(1, 20, 5, levels(20, 0, 0, 0));
    ASSERT_TRUE(popup->art());
    EXPECT_EQ(popup->countText(1), "15/50 Lb");
    EXPECT_EQ(popup->countText(2), "0/100 Lb");
    EXPECT_EQ(popup->countText(4), "0/200 Lb");
    auto box = child<MovieClip>(popup, "mc1");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->currentFrame(), 2) << "the box holds gold";
    EXPECT_FALSE(child<DisplayObjectContainer>(popup, "count1")->filters().empty()) << "the counter glows";
    host.advance(2000);
    EXPECT_EQ(popup->countText(1), "15/50 Lb") << "still pulsing";
    ASSERT_TRUE(until([&] { return popup->countText(1) == "20/50 Lb"; }));
    // No level has met its goal, 20 being short of 50, so none of the four rewards can be claimed.
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(usable(child<SimpleButton>(popup, "levelReward" + std::to_string(n)))) << n;
}

TEST_F(SplRoom08CollectionTest, BoxesBeforeTheLevelAreDoneAndAfterItEmpty) {
    // Level 3 is current, so boxes 1 and 2 count as done whatever happens to it, and box 4 has not
    // been started.
    auto popup = openCollection<SplRoom08Collection>(3, 40, 0, levels(50, 100, 40, 0));
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(child<MovieClip>(popup, "mc" + std::to_string(n))->currentFrame(), 2);
        EXPECT_TRUE(popup->art()->getChildByName("tick" + std::to_string(n))->visible());
        // A box that is done keeps its button but no longer takes a tap, as its reward belongs to
        // a level already passed.
        EXPECT_FALSE(usable(child<SimpleButton>(popup, "levelReward" + std::to_string(n))));
    }
    EXPECT_EQ(popup->countText(1), "50/50 Lb");
    EXPECT_EQ(popup->countText(3), "40/150 Lb") << "no new pounds: final at once";
    EXPECT_TRUE(child<DisplayObjectContainer>(popup, "count3")->filters().empty());
    EXPECT_EQ(popup->countText(4), "0/200 Lb");
    // Frame 1 is the empty box and frame 2 the one with gold.
    EXPECT_EQ(child<MovieClip>(popup, "mc4")->currentFrame(), 1);
    EXPECT_FALSE(popup->art()->getChildByName("tick4")->visible());
    // Every box's button reads its reward, usable or not.
    EXPECT_EQ(label(child<SimpleButton>(popup, "levelReward1")), "500  Chips");
    EXPECT_EQ(label(child<SimpleButton>(popup, "levelReward4")), "4000  Chips");
}

TEST_F(SplRoom08CollectionTest, ACompletedLevelIsClaimedFromItsBox) {
    auto popup = openCollection<SplRoom08Collection>(2, 130, 0, levels(50, 130, 0, 0), true, false);
    // The 130 pounds are neither cut to the goal of 100 nor carried over to level 3.
    EXPECT_EQ(popup->countText(2), "130/100 Lb") << "a count above the goal stands as it is";
    EXPECT_TRUE(popup->art()->getChildByName("tick2")->visible());
    auto claim = child<SimpleButton>(popup, "levelReward2");
    ASSERT_TRUE(usable(claim));
    press(claim);
    EXPECT_EQ(popup->completions, 1);
    // The press itself turns the button off, so a second tap can't send the claim again.
    EXPECT_FALSE(usable(claim)) << "one claim per tap";
}

TEST_F(SplRoom08CollectionTest, ClosingWhileTheBoxPulsesEndsItsChains) {
    auto popup = openCollection<SplRoom08Collection>(1, 20, 5, levels(20, 0, 0, 0));
    host.advance(500);
    // The popup is closed at 500, well inside the pulse, which the first test shows still running
    // at 2000; the change from 15 to 20 is therefore still pending.
    popup->cleanUp();
    host.advance(5000);
    // Without its art the popup reports an empty text, and the long wait gives a leftover chain
    // the time to show itself.
    EXPECT_EQ(popup->countText(1), "") << "the art is gone and nothing wrote to it";
}

}  // namespace
}  // namespace bingo::testing
