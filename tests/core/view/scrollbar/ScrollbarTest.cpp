/*
 * Drives a scrollbar with the events a player would cause and checks its value, its ratio and the
 * state of its parts. The fixture uses plain boxes as art, puts the bar and a panel on one stage
 * and counts change events. Wheel and click tests dispatch straight to an object, while drag and
 * swipe tests go through the stage's mouse handlers, so there the positions matter.
 */
#include <gtest/gtest.h>

#include "core/view/scrollbar/MouseWheelEvent.h"
#include "core/view/scrollbar/Scrollbar.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using core::MouseWheelEvent;
using core::Scrollbar;
using namespace platform::display;

namespace {

std::shared_ptr<Sprite> box(const std::string& name, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// Total height 300, arrows 20 high, visible size 100, content 400.
class ScrollbarTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto art = std::make_shared<Sprite>();
        art->addChild(box("scrollBase", 20, 300));
        // Drawn 50 high, so the 65 expected in the layout test shows that the bar resizes it.
        art->addChild(box("dragMc", 20, 50));
        art->addChild(box("upBtn", 20, 20));
        art->addChild(box("downBtn", 20, 20));
        panel = box("panel", 200, 300);
        // The panel spans x 100 to 300 and the bar x 0 to 20, so a press at x 5 or x 150 meets
        // just one of them.
        panel->setX(100);
        stage->addChild(panel);
        bar = std::make_shared<Scrollbar>(art, panel, 300, 100, 400);
        stage->addChild(bar);
        bar->addEventListener(Scrollbar::CHANGE, [this](platform::events::Event&) { ++changes; });
    }
    void wheel(const DisplayObjectPtr& on, int delta) { on->dispatchEvent(std::make_shared<MouseWheelEvent>(delta)); }
    void click(const DisplayObjectPtr& on) { on->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::CLICK)); }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1000, 1000);
    std::shared_ptr<Sprite> panel;
    std::shared_ptr<Scrollbar> bar;
    int changes = 0;
};

TEST_F(ScrollbarTest, LaysOutTheHandleAndTheArrowStep) {
    EXPECT_TRUE(bar->handleShown());
    // The arrows leave 300 - 2 * 20 = 260 of track. A quarter of the content is visible, so the
    // handle takes 260 * 100 / 400 = 65 and has 195 left to travel.
    EXPECT_NEAR(bar->dragMc()->height(), 65, 1e-9);
    // 5 pixels of handle travel in content units, about 10.256.
    EXPECT_NEAR(bar->btnUpdateVal(), 400.0 / 195 * 5, 1e-9);
    EXPECT_EQ(bar->dragRange().y, 20);
    EXPECT_EQ(bar->dragRange().height, 195);
    EXPECT_FALSE(bar->upBtn()->mouseEnabled());  // grey at the top
    EXPECT_TRUE(bar->downBtn()->mouseEnabled());
}

TEST_F(ScrollbarTest, WheelAndArrowsMoveByTheArrowStep) {
    wheel(bar, -1);
    // One wheel notch is worth four arrow steps: 4 * 10.256 = 41.0256 of 400.
    EXPECT_NEAR(bar->value(), 41.0256, 1e-3);
    EXPECT_NEAR(bar->ratio(), 0.10256, 1e-4);
    EXPECT_EQ(changes, 1);
    wheel(panel, 1);  // the wheel over the panel scrolls too
    EXPECT_NEAR(bar->value(), 0, 1e-9);
    for (int i = 0; i < 4; ++i)
        click(bar->downBtn());
    EXPECT_NEAR(bar->value(), 41.0256, 1e-3);
    click(bar->upBtn());
    EXPECT_NEAR(bar->value(), 41.0256 * 3 / 4, 1e-3);
    bar->setValueRatio(1);
    EXPECT_EQ(bar->value(), 400);
    EXPECT_FALSE(bar->downBtn()->mouseEnabled());
    EXPECT_NEAR(bar->dragMc()->y(), 20 + 195, 1e-9);
}

TEST_F(ScrollbarTest, ContentThatFitsHidesTheHandleAndShrinkingKeepsTheEnd) {
    bar->setValueRatio(0.75);
    changes = 0;
    // The value was 300, past the new end, so it is pulled back to 200 and reported once.
    bar->setUpperValue(200);
    EXPECT_EQ(bar->ratio(), 1);
    EXPECT_EQ(bar->value(), 200);
    EXPECT_EQ(changes, 1);
    bar->setUpperValue(80);
    EXPECT_FALSE(bar->handleShown());
    EXPECT_FALSE(bar->upBtn()->mouseEnabled());
    EXPECT_FALSE(bar->downBtn()->mouseEnabled());
    changes = 0;
    wheel(bar, -1);
    EXPECT_EQ(changes, 0);
}

TEST_F(ScrollbarTest, DraggingSetsOneOfAHundredAndOnePositions) {
    stage->handleMouseDown(5, 30);  // on the handle, 10 below its top
    stage->handleMouseMove(5, 30 + 65);
    // A third of the way, brought to whole hundredths.
    EXPECT_DOUBLE_EQ(bar->ratio(), 0.33);  // 65 of 195
    EXPECT_DOUBLE_EQ(bar->value(), 0.33 * 400);
    stage->handleMouseMove(5, 900);
    EXPECT_DOUBLE_EQ(bar->ratio(), 1);
    stage->handleMouseUp(5, 900);
    double after = bar->ratio();
    stage->handleMouseMove(5, 40);
    EXPECT_EQ(bar->ratio(), after);
}

TEST_F(ScrollbarTest, SwipingMovesAgainstTheDragUntilReleased) {
    bar->setSecondarySourceForSwipe(panel);
    bar->setValueRatio(0.5);
    stage->handleMouseDown(150, 100);
    stage->handleMouseMove(150, 130);  // down by a tenth of the area: towards the top
    EXPECT_NEAR(bar->ratio(), 0.4, 1e-9);
    // Now 30 above the press point: 0.5 + 30 / 300.
    stage->handleMouseMove(150, 70);
    EXPECT_NEAR(bar->ratio(), 0.6, 1e-9);
    stage->handleMouseUp(150, 70);
    // Were the swipe still on, this move would give 0.8.
    stage->handleMouseMove(150, 10);
    EXPECT_NEAR(bar->ratio(), 0.6, 1e-9);
}

}  // namespace
