/*
 * Builds small trees of sprites under a stage and listens for what adding, removing and
 * dispatching send through them. Listeners append to a string, so one comparison checks both which
 * notices arrived and in what order. A notice runs down from the ancestors in the capture phase,
 * reaches its target, and climbs again if it bubbles. Each test makes its own objects, and the
 * shared pointers held in the test keep them alive after they leave a parent.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/display/DisplayEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;
using platform::events::Event;
using platform::events::EventPhase;

TEST(DisplayTree, AddedToStageReachesEveryDescendantThroughCapture) {
    auto stage = std::make_shared<Stage>();
    auto contextView = std::make_shared<Sprite>();
    stage->addChild(contextView);
    std::string seen;
    contextView->addEventListener(
        DisplayEvent::ADDED_TO_STAGE,
        [&](Event& e) {
            EXPECT_EQ(e.eventPhase(), EventPhase::Capturing);
            seen += static_cast<DisplayObject*>(e.target())->name() + ";";
        },
        true);
    auto view = std::make_shared<Sprite>();
    view->setName("view");
    auto inner = std::make_shared<Sprite>();
    inner->setName("inner");
    view->addChild(inner);
    // The subtree is built off the stage first, so the single addChild below has to tell both
    // sprites.
    EXPECT_EQ(inner->stage(), nullptr);
    contextView->addChild(view);
    // The parent is told before its child. contextView was on the stage before the listener
    // existed, so its own name is absent.
    EXPECT_EQ(seen, "view;inner;");
    EXPECT_EQ(inner->stage(), stage.get());
}

TEST(DisplayTree, RemovedFromStageIsSentBeforeTheChildLeaves) {
    auto stage = std::make_shared<Stage>();
    auto view = std::make_shared<Sprite>();
    stage->addChild(view);
    bool stillOnStage = false;
    view->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [&](Event&) { stillOnStage = view->stage() != nullptr; });
    stage->removeChild(view);
    EXPECT_TRUE(stillOnStage);
    EXPECT_EQ(view->stage(), nullptr);
    EXPECT_EQ(view->parent(), nullptr);
}

// The notices of a tree put on and taken off the stage reach a listener deep inside it though
// nothing above listens, and a bubbling one reaches a listener above the target alone.
TEST(DisplayTree, NoticesReachTheOnlyListenerWhereverItIs) {
    auto stage = std::make_shared<Stage>();
    auto holder = std::make_shared<Sprite>();
    stage->addChild(holder);
    auto view = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Sprite>();
    view->addChild(inner);
    inner->addChild(leaf);
    std::string seen;
    for (const char* type : {DisplayEvent::ADDED_TO_STAGE, DisplayEvent::REMOVED_FROM_STAGE})
        leaf->addEventListener(type, [&seen](Event& e) { seen += e.type() + ";"; });
    holder->addEventListener(DisplayEvent::ADDED, [&seen, &leaf](Event& e) {
        seen += e.type() + (e.target() == leaf.get() ? " leaf;" : " other;");
    });
    holder->addChild(view);
    holder->removeChild(view);
    // holder hears one "added", for view, since inner and leaf were joined before view came under
    // holder. The stage notices sent to inner leave no entry, as nothing listens there.
    EXPECT_EQ(seen, std::string("added other;") + DisplayEvent::ADDED_TO_STAGE + ";" +
                        DisplayEvent::REMOVED_FROM_STAGE + ";");
    seen.clear();
    // Moves leaf out of inner, which is already off the stage, so no removal notice comes before
    // the two expected.
    holder->addChild(leaf);
    EXPECT_EQ(seen, std::string("added leaf;") + DisplayEvent::ADDED_TO_STAGE + ";");
}

TEST(DisplayTree, ChildrenOrderAndRefusedCycles) {
    auto root = std::make_shared<Sprite>();
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    a->setName("a");
    b->setName("b");
    root->addChild(a);
    root->addChildAt(b, 0);
    EXPECT_EQ(root->getChildAt(0), b);
    EXPECT_EQ(root->getChildByName("a"), a);
    EXPECT_EQ(root->getChildIndex(a.get()), 1);
    // root already holds a, so this would close a loop; it is refused with a null result.
    EXPECT_EQ(a->addChild(root), nullptr);
    a->addChild(b);  // moves b
    EXPECT_EQ(root->numChildren(), 1u);
    // contains looks below direct children: b is now root's grandchild through a.
    EXPECT_TRUE(root->contains(b.get()));
    EXPECT_EQ(b->parent(), a.get());
}

TEST(DisplayTree, BubblingEventsTravelUpAfterTheTarget) {
    auto root = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    root->addChild(child);
    std::string order;
    root->addEventListener(
        "click", [&](Event&) { order += "capture,"; }, true);
    child->addEventListener("click", [&](Event&) { order += "target,"; });
    root->addEventListener("click", [&](Event& e) {
        order += "bubble,";
        e.stopPropagation();
    });
    // The second argument makes the event bubble; without it the last entry would be missing.
    child->dispatchEvent(std::make_shared<Event>("click", true));
    EXPECT_EQ(order, "capture,target,bubble,");
}
