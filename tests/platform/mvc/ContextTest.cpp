/*
 * Checks that a context offers its own parts through its injector, starts up by itself when its
 * view reaches a stage, and mediates its own view. The subclass and mediator here merely record
 * that their hooks ran, and the tests read those marks.
 */
#include "platform/mvc/Context.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/mvc/ContextEvent.h"
#include "platform/mvc/Mediator.h"

namespace platform::mvc {
namespace {

class CountingContext : public Context {
public:
    using Context::Context;
    void startup() override {
        ++startups;
        // The base call must stay: the test also expects STARTUP_COMPLETE, which counting alone
        // would not bring about.
        Context::startup();
    }
    int startups = 0;
};

class RootView : public display::Sprite {};
class RootMediator : public Mediator {
public:
    void onRegister() override { registered = true; }
    bool registered = false;
};

TEST(ContextTest, TheInjectorAnswersTheContextsParts) {
    auto view = std::make_shared<display::Sprite>();
    Context context(view, false);
    auto& injector = *context.injector();
    EXPECT_EQ(injector.getInstance<events::EventDispatcher>(), context.eventDispatcher());
    EXPECT_EQ(injector.getInstance<CommandMap>(), context.commandMap());
    EXPECT_EQ(injector.getInstance<MediatorMap>(), context.mediatorMap());
    EXPECT_EQ(injector.getInstance<display::DisplayObjectContainer>(), view);
    EXPECT_EQ(injector.getInstance<Injector>(), context.injector());
}

TEST(ContextTest, AutomaticStartUpWaitsForTheViewToReachTheStage) {
    auto stage = std::make_shared<display::Stage>();
    auto view = std::make_shared<display::Sprite>();
    // Without a second argument the context starts automatically; passing false, as below, leaves
    // startup to the caller.
    CountingContext automatic(view);
    int completes = 0;
    automatic.eventDispatcher()->addEventListener(ContextEvent::STARTUP_COMPLETE, [&](events::Event&) { ++completes; });
    EXPECT_EQ(automatic.startups, 0);
    stage->addChild(view);
    stage->removeChild(view);
    // Coming back to the stage must not start the context again, so both counters stay at 1 after
    // two additions.
    stage->addChild(view);
    EXPECT_EQ(automatic.startups, 1);
    EXPECT_EQ(completes, 1);

    CountingContext manual(std::make_shared<display::Sprite>(), false);
    stage->addChild(manual.contextView());
    EXPECT_EQ(manual.startups, 0);
}

TEST(ContextTest, MappingTheContextViewsOwnClassMediatesItAtOnce) {
    auto view = std::make_shared<RootView>();
    Context context(view, false);
    context.mediatorMap()->mapView(ClassRef::of<RootView>(), ClassRef::of<RootMediator>());
    // The view was never put on a stage, so the mediator found here can only come from the mapView
    // call itself.
    auto mediator = std::dynamic_pointer_cast<RootMediator>(context.mediatorMap()->retrieveMediator(view.get()));
    ASSERT_TRUE(mediator);
    EXPECT_TRUE(mediator->registered);
    EXPECT_EQ(mediator->getViewComponent(), view);
}

}  // namespace
}  // namespace platform::mvc
