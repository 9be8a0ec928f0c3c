/*
 * Drives the display classes without a window: each test builds a small tree, calls its methods or
 * feeds the stage pointer positions and frame ticks, and reads back state, pixels or what
 * listeners recorded. Pointer tests first put their tree on a stage, because the stage looks up
 * the object under a point and sends the events to it. A click takes both a press and a release.
 * Listeners mostly write to locals captured by reference, so those locals must outlive every
 * dispatch.
 */
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

using namespace platform::display;
using platform::events::Event;
using platform::events::EventPhase;

namespace {

// Draws from the sprite's own origin and places it with x and y, so local coordinates run from 0
// to w and h: stage x 15 is local x 5 in a box at x 10.
std::shared_ptr<Sprite> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

}  // namespace

TEST(DisplayObjectContainer, ChildThatOutlivesItsContainerHasNoParentAndStillDispatches) {
    auto child = std::make_shared<Sprite>();
    int heard = 0;
    child->addEventListener("click", [&](platform::events::Event&) { ++heard; });
    {
        // Both containers die at the end of this block and only the test still owns child.
        // parent() gives a plain pointer, so it has to be cleared by then, or the dispatch below
        // could follow it to a destroyed object.
        auto outer = std::make_shared<Sprite>();
        auto inner = std::make_shared<Sprite>();
        outer->addChild(inner);
        inner->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    child->dispatchEvent(std::make_shared<platform::events::Event>("click", true));
    EXPECT_EQ(heard, 1);
}

TEST(DisplayObjectContainer, ChildOrderAndReparenting) {
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    auto c1 = std::make_shared<Shape>(), c2 = std::make_shared<Shape>(), c3 = std::make_shared<Shape>();
    c2->setName("two");
    a->addChild(c1);
    a->addChild(c2);
    // The order is now c3, c1, c2. The swap makes it c1, c3, c2, and moving c1 to index 2 makes it
    // c3, c2, c1, as the others close up.
    a->addChildAt(c3, 0);
    EXPECT_EQ(a->getChildIndex(c3), 0);
    EXPECT_EQ(a->getChildByName("two"), c2);
    a->swapChildren(c1, c3);
    EXPECT_EQ(a->getChildAt(0), c1);
    a->setChildIndex(c1, 2);
    EXPECT_EQ(a->getChildAt(2), c1);
    a->addChild(c3);  // already a child: moves to the top
    EXPECT_EQ(a->getChildAt(2), c3);
    // Adding a child again moves it and does not list it twice: the order is c2, c1, c3.
    EXPECT_EQ(a->numChildren(), 3u);

    // Adding to b takes c2 out of a by itself, with no removeChild call.
    b->addChild(c2);
    EXPECT_EQ(c2->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 2u);
    EXPECT_EQ(a->removeChild(c2), nullptr) << "not a child any more";
    // The refused call must not pull c2 out of b: the contains check below still finds it there,
    // one level down.
    EXPECT_EQ(a->addChildAt(c2, 7), nullptr) << "index out of range";

    a->addChild(b);
    EXPECT_TRUE(a->contains(c2));
    EXPECT_TRUE(a->contains(a));
    // Either call would close a loop in the tree, and a walk along parents or children would never
    // end.
    EXPECT_EQ(b->addChild(a), nullptr) << "an ancestor cannot become a child";
    EXPECT_EQ(b->addChild(b), nullptr);
    a->removeChildren();
    EXPECT_EQ(a->numChildren(), 0u);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST(DisplayObject, StageEventsReachEveryDescendantWithCapture) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto root = std::make_shared<Sprite>(), branch = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Shape>();
    // leaf joins branch before branch is on a stage, so the one addChild further down brings a
    // whole subtree onto it.
    branch->addChild(leaf);
    stage->addChild(root);
    std::vector<std::string> seen;
    root->addEventListener(
        DisplayEvent::ADDED_TO_STAGE,
        [&](Event& e) {
            EXPECT_EQ(e.eventPhase(), EventPhase::Capturing);
            seen.push_back("capture:" + static_cast<DisplayObject*>(e.target())->name());
        },
        true);
    leaf->addEventListener(DisplayEvent::ADDED_TO_STAGE, [&](Event&) { seen.push_back("leaf"); });
    int added = 0;
    // Attached after root itself was added, so only what happens to branch can be counted.
    root->addEventListener(DisplayEvent::ADDED, [&](Event&) { ++added; });
    branch->setName("branch");
    leaf->setName("leaf");
    root->addChild(branch);
    // Each object gets an event of its own, the parent first. The capture listener on root hears
    // both, and for leaf it runs ahead of the leaf's own listener.
    EXPECT_EQ(seen, (std::vector<std::string>{"capture:branch", "capture:leaf", "leaf"}));
    EXPECT_EQ(added, 1) << "ADDED bubbles from the added child only";
    EXPECT_EQ(leaf->stage(), stage.get());

    int removed = 0;
    leaf->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [&](Event&) { ++removed; });
    // Only branch is removed, yet leaf must hear that it left the stage too.
    root->removeChild(branch);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST(DisplayObject, GeometryBoundsAndHitTests) {
    auto stage = std::make_shared<Stage>(500, 500);
    auto outer = box(100, 50, 10, 10);
    outer->setScaleX(2);
    outer->setScaleY(2);
    auto inner = box(20, 0, 30, 40);
    outer->addChild(inner);
    stage->addChild(outer);

    // Through both levels: x is (5 + 20) * 2 + 100 = 150, y is (5 + 0) * 2 + 50 = 60.
    Point g = inner->localToGlobal({5, 5});
    EXPECT_DOUBLE_EQ(g.x, 150);
    EXPECT_DOUBLE_EQ(g.y, 60);
    Point l = inner->globalToLocal({150, 60});
    EXPECT_NEAR(l.x, 5, 1e-9);
    EXPECT_NEAR(l.y, 5, 1e-9);

    // In its own space outer covers its 10 by 10 square and inner from (20, 0) to (50, 40),
    // together 50 by 40; doubled, that is 100 by 80.
    Rectangle b = outer->getBounds(stage.get());
    EXPECT_EQ(b, Rectangle(100, 50, 100, 80));
    EXPECT_DOUBLE_EQ(outer->width(), 100);
    // The width is set through the scale: the content is 50 wide, so 50 brings scaleX to 1. scaleY
    // stays 2, which matters for the points tested below.
    outer->setWidth(50);
    EXPECT_DOUBLE_EQ(outer->scaleX(), 1);
    EXPECT_DOUBLE_EQ(inner->getBounds(inner.get()).width, 30);

    EXPECT_TRUE(stage->hitTestPoint(120, 55, true));
    // In outer this point is (15, 20), since x is no longer scaled and y still is: between the
    // square that ends at x 10 and inner, which starts at 20. The last argument chooses the drawn
    // shape (true) or the bounds (false).
    EXPECT_FALSE(outer->hitTestPoint(115, 90, true)) << "the gap below the small square";
    EXPECT_TRUE(outer->hitTestPoint(115, 90, false)) << "but inside the bounds";

    // Angles are brought into the half turn either side of zero: 270 - 360 = -90.
    outer->setRotation(270);
    EXPECT_DOUBLE_EQ(outer->rotation(), -90);
}

TEST(DisplayObject, MouseEventsCaptureTargetAndBubble) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto parent = box(0, 0, 100, 100);
    auto child = box(10, 10, 20, 20);
    parent->addChild(child);
    stage->addChild(parent);
    std::vector<std::string> order;
    parent->addEventListener(
        MouseEvent::CLICK, [&](Event&) { order.push_back("parent-capture"); }, true);
    child->addEventListener(MouseEvent::CLICK, [&](Event& e) {
        auto& me = static_cast<MouseEvent&>(e);
        EXPECT_DOUBLE_EQ(me.localX, 5);
        order.push_back("child");
    });
    // The same listener hears clicks on the parent itself and those that bubble up from the child;
    // the target tells them apart.
    parent->addEventListener(MouseEvent::CLICK, [&](Event& e) {
        order.push_back(e.target() == child.get() ? "parent-bubble" : "parent-target");
    });
    stage->handleMouseDown(15, 15);
    // Released one pixel lower but on the same child, which is still a click.
    stage->handleMouseUp(15, 16);
    EXPECT_EQ(order, (std::vector<std::string>{"parent-capture", "child", "parent-bubble"}));

    order.clear();
    stage->handleMouseDown(15, 15);
    // (80, 80) lies on the parent, outside the child. That the parent contains the pressed child
    // is not enough for a click on either.
    stage->handleMouseUp(80, 80);
    EXPECT_TRUE(order.empty()) << "no click when released on another object";

    int taps = 0;
    // Mouse input also yields a touch tap, so a program that listens only for taps works with a
    // mouse.
    parent->addEventListener(TouchEvent::TOUCH_TAP, [&](Event&) { ++taps; });
    parent->setMouseChildren(false);
    stage->handleMouseDown(15, 15);
    stage->handleMouseUp(15, 15);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(stage->objectUnderPoint(15, 15), parent.get()) << "mouseChildren off gives the parent";
    // mouseChildren is still off, so neither parent nor child takes the pointer and the stage
    // itself is the answer, as it is where there is no object at all.
    parent->setMouseEnabled(false);
    EXPECT_EQ(stage->objectUnderPoint(15, 15), stage.get());
    EXPECT_EQ(stage->objectUnderPoint(150, 150), stage.get());
}

TEST(DisplayObject, ContainerTakingNoMouseLetsThePointerThrough) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto cell = box(0, 0, 100, 100);
    auto overlay = box(0, 0, 50, 50);
    auto piece = box(10, 10, 20, 20);
    overlay->addChild(piece);
    stage->addChild(cell);
    stage->addChild(overlay);
    int clicks = 0;
    cell->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });

    // overlay was added last and lies on top. Switching off mouseEnabled takes only the overlay
    // itself out; its children go by mouseChildren.
    overlay->setMouseEnabled(false);
    EXPECT_EQ(stage->objectUnderPoint(15, 15), piece.get()) << "its children still take the mouse";
    overlay->setMouseChildren(false);
    EXPECT_EQ(stage->objectUnderPoint(15, 15), cell.get()) << "the piece over the cell";
    // (40, 40) is on the overlay's own fill but outside piece, which ends at 30.
    EXPECT_EQ(stage->objectUnderPoint(40, 40), cell.get()) << "the overlay's own area over the cell";
    stage->handleMouseDown(15, 15);
    stage->handleMouseUp(15, 15);
    EXPECT_EQ(clicks, 1);

    // mouseChildren is still off, so the point over piece now counts for the overlay.
    overlay->setMouseEnabled(true);
    EXPECT_EQ(stage->objectUnderPoint(15, 15), overlay.get()) << "taking the mouse, it covers the cell";
}

TEST(DisplayObject, InvisibleAndMaskedAreasTakeNoMouse) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto a = box(0, 0, 100, 100);
    auto maskShape = std::make_shared<Shape>();
    maskShape->graphics().beginFill(0);
    maskShape->graphics().drawRect(0, 0, 50, 50);
    stage->addChild(a);
    stage->addChild(maskShape);
    // The mask lies above a in the stage's list, yet the pointer at (25, 25) goes to a: the mask
    // only limits the area and takes nothing itself. (75, 75) is inside a but outside the mask.
    a->setMask(maskShape);
    EXPECT_EQ(stage->objectUnderPoint(25, 25), a.get());
    EXPECT_EQ(stage->objectUnderPoint(75, 75), stage.get());
    a->setVisible(false);
    EXPECT_EQ(stage->objectUnderPoint(25, 25), stage.get());
}

TEST(SimpleButton, StatesFollowThePointer) {
    auto stage = std::make_shared<Stage>(200, 200);
    // All four states cover the same area, so only currentState() can tell which one is showing.
    auto up = box(0, 0, 50, 50), over = box(0, 0, 50, 50), down = box(0, 0, 50, 50), hit = box(0, 0, 50, 50);
    auto button = std::make_shared<SimpleButton>(up, over, down, hit);
    stage->addChild(button);
    EXPECT_EQ(button->currentState(), up);
    stage->handleMouseMove(10, 10);
    EXPECT_EQ(button->currentState(), over);
    EXPECT_TRUE(stage->pointerOverButton());
    stage->handleMouseDown(10, 10);
    EXPECT_EQ(button->currentState(), down);
    int clicks = 0;
    button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    // Let go while still over the button, it returns to the over state; the up state comes back
    // only when the pointer leaves.
    stage->handleMouseUp(10, 10);
    EXPECT_EQ(button->currentState(), over);
    EXPECT_EQ(clicks, 1);
    stage->handleMouseMove(150, 150);
    EXPECT_EQ(button->currentState(), up);
    EXPECT_FALSE(stage->pointerOverButton());
}

TEST(MovieClip, TimelineLabelsScriptsAndPlayback) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto clip = std::make_shared<MovieClip>();
    auto a = std::make_shared<Shape>(), b = std::make_shared<Shape>();
    clip->setTotalFrames(4);
    clip->setFrameObjects(1, {a});
    clip->setFrameObjects(2, {a, b});
    clip->setFrameObjects(3, {b});
    clip->addFrameLabel("start", 1);
    clip->addFrameLabel("end", 3);
    auto own = std::make_shared<Shape>();
    clip->addChild(own);
    std::vector<int> scripts;
    // Script indices count from 0, while frames, labels and frame objects count from 1: index 2
    // runs on frame 3, and index 3 on frame 4.
    clip->addFrameScript(2, [&] { scripts.push_back(clip->currentFrame()); });
    clip->addFrameScript(3, [&] {
        scripts.push_back(clip->currentFrame());
        clip->stop();
    });
    stage->addChild(clip);

    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 1);
    stage->tickFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->contains(a));
    EXPECT_TRUE(clip->contains(b));
    // currentLabel() is the last label at or before the current frame, here the one from frame 1;
    // currentFrameLabel() looks at the current frame alone.
    EXPECT_EQ(clip->currentLabel(), "start");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    stage->tickFrame();
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(scripts, (std::vector<int>{3}));
    // Frame 3 lists only b, so the timeline takes a away again.
    EXPECT_FALSE(clip->contains(a));
    // The first tick reaches frame 4, whose script stops the clip; the second must leave it there.
    stage->tickFrame();
    stage->tickFrame();
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->currentLabel(), "end");
    // own appears in no frame's list, so no frame change may remove it.
    EXPECT_TRUE(clip->contains(own)) << "children added by code stay";
    EXPECT_EQ(scripts, (std::vector<int>{3, 4}));
    EXPECT_FALSE(clip->isPlaying());

    clip->gotoAndStop("start");
    EXPECT_EQ(clip->currentFrame(), 1);
    // An unknown label leaves the clip on its frame.
    clip->gotoAndStop("missing");
    EXPECT_EQ(clip->currentFrame(), 1);
    // A null function removes the script. Left in place, it would stop the clip on frame 4 and the
    // step back to frame 1 would not come.
    clip->addFrameScript(3, nullptr);
    clip->gotoAndPlay(4);
    stage->tickFrame();
    EXPECT_EQ(clip->currentFrame(), 1) << "loops at the end";
}

TEST(Stage, EnterFrameReachesObjectsOffTheList) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto off = std::make_shared<Sprite>();
    int frames = 0;
    // The sprite is never added to the stage; listening is enough to be asked each frame.
    off->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { ++frames; });
    stage->tickFrame();
    stage->tickFrame();
    EXPECT_EQ(frames, 2);
    // Drops the only owner. Had the stage kept the sprite alive, the next tick would count a third
    // frame.
    off.reset();
    stage->tickFrame();
    EXPECT_EQ(frames, 2);
}

// The frame asks objects in the order they were made: one that starts listening during the frame
// hears it when its turn is still to come, and one made during the frame waits for the next.
TEST(Stage, EnterFrameReachesListenersAddedDuringTheFrame) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto older = std::make_shared<Sprite>();
    auto first = std::make_shared<Sprite>();
    auto younger = std::make_shared<Sprite>();
    std::vector<std::string> heard;
    std::shared_ptr<Sprite> made;
    first->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) {
        heard.push_back("first");
        // made doubles as the mark that this was done: without the check, every frame would attach
        // the listeners again and names would be heard twice.
        if (made) return;
        for (auto& [who, name] : {std::pair{older, "older"}, std::pair{younger, "younger"}})
            who->addEventListener(DisplayEvent::ENTER_FRAME,
                                  [&heard, name = std::string(name)](Event&) { heard.push_back(name); });
        // Kept in a variable outside the listener, so the new sprite lives on to the next frame.
        made = std::make_shared<Sprite>();
        made->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { heard.push_back("made"); });
    });
    stage->tickFrame();
    // The turn of older had passed when it began to listen, while that of younger was still to
    // come.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "younger"}));
    heard.clear();
    stage->tickFrame();
    // Sorted by when the sprites were made, not by when they began to listen: older comes before
    // first.
    EXPECT_EQ(heard, (std::vector<std::string>{"older", "first", "younger", "made"}));
}

TEST(BitmapData, PixelsAndDrawingATree) {
    BitmapData bmp(10, 10, true, 0);
    EXPECT_EQ(bmp.getPixel32(3, 3), 0u);
    bmp.setPixel32(3, 3, 0x80FF0000);
    std::uint32_t p = bmp.getPixel32(3, 3);
    EXPECT_EQ(p >> 24, 0x80u);
    // Alpha must come back exactly; red may be off by up to 2 in a half-transparent pixel.
    EXPECT_NEAR(int((p >> 16) & 0xFF), 255, 2);
    // Outside the bitmap a read gives 0, and a write is ignored.
    EXPECT_EQ(bmp.getPixel32(-1, 3), 0u);
    bmp.setPixel32(50, 50, 0xFFFFFFFF);

    auto tree = box(100, 100, 4, 4);
    BitmapData target(10, 10, true, 0);
    // Only the given matrix places the tree: the 4 by 4 box fills pixels 2 to 5 each way, so (3,
    // 3) is painted and (7, 7) is not.
    target.draw(*tree, Matrix{}.translated(2, 2));
    EXPECT_EQ(target.getPixel32(3, 3), 0xFF336699u) << "the tree's own position is left out";
    EXPECT_EQ(target.getPixel32(7, 7), 0u);
    // Tripled, the box is 12 by 12 and would fill the bitmap; the clip, 5 wide, keeps (4, 8) and
    // leaves out (8, 8).
    target.draw(*tree, Matrix{}.scaled(3, 3), std::nullopt, Rectangle(0, 0, 5, 10));
    EXPECT_EQ(target.getPixel32(4, 8), 0xFF336699u);
    EXPECT_EQ(target.getPixel32(8, 8), 0u) << "clipped";

    // A zero side makes a bitmap that is disposed from the start, with no exception thrown.
    BitmapData invalid(0, 10);
    EXPECT_TRUE(invalid.isDisposed());
    EXPECT_EQ(invalid.width(), 0);
    target.dispose();
    EXPECT_EQ(target.getPixel32(3, 3), 0u);
}

TEST(TextField, AutoSizeHtmlAndBoxes) {
    auto t = std::make_shared<TextField>();
    EXPECT_DOUBLE_EQ(t->width(), 100);
    t->setDefaultTextFormat(TextFormat("DejaVu Sans", 20.0, 0xFF0000u));
    t->setText("Hello");
    EXPECT_DOUBLE_EQ(t->width(), 100) << "no auto-size: the box stays";
    t->setX(50);
    // The box ran from 50 to 150. It shrinks to the text width plus 4, and x moves right to hold
    // the edge at 150.
    t->setAutoSize(TextFieldAutoSize::Right);
    EXPECT_NEAR(t->width(), t->textWidth() + 4, 1);
    EXPECT_NEAR(t->x() + t->width(), 150, 1) << "the right edge stays";
    EXPECT_EQ(t->textColor(), 0xFF0000u);

    // Mixes both kinds of quotes, a line break tag and an entity; in the plain text these become a
    // newline and a bare ampersand.
    t->setHtmlText("<font color='#00FF00' size=\"30\">Big</font><br>line <b>two</b> &amp; more");
    EXPECT_EQ(t->text(), "Big\nline two & more");
    EXPECT_EQ(t->numLines(), 2);
    t->setHtmlText("<b>unclosed");
    EXPECT_EQ(t->text(), "unclosed") << "bad markup falls back to the plain text";

    // Auto-size goes off first, so the width of 60 holds. The text has no line break of its own,
    // so more than two lines can come only from wrapping.
    t->setAutoSize(TextFieldAutoSize::None);
    t->setWordWrap(true);
    t->setWidth(60);
    t->setText("several words that must wrap");
    EXPECT_GT(t->numLines(), 2);
}
