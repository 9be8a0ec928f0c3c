/*
 * Follows an injected actor from creation to shutdown: it receives its injector and postConstruct
 * before it is handed out, listens on the context's event bus, and leaves the bus when it is
 * cleaned up or destroyed. CountingService records what reaches it, and the fixture supplies it as
 * a singleton and sends timer events over the bus.
 */
#include "core/mvc/BaseActor.h"

#include "core/mvc/BaseService.h"
#include "core/mvc/ContextFixture.h"

namespace core::testing {
namespace {

class CountingService : public BaseService {
public:
    void postConstruct() override {
        BaseService::postConstruct();
        // Noted at this moment because a check after getInstance could not tell when the injector
        // arrived.
        injectorAtPostConstruct = injector() != nullptr;
        ++postConstructs;
    }
    void timerListener(GameEvent&) override { ++ticks; }
    bool injectorAtPostConstruct = false;
    int postConstructs = 0;
    int ticks = 0;
};

class BaseActorTest : public ContextFixture {
protected:
    std::shared_ptr<CountingService> service() {
        // Mapped on first use only, so repeated calls return the same instance.
        if (!injector().hasMapping<CountingService>()) injector().mapSingleton<CountingService>();
        return injector().getInstance<CountingService>();
    }
    void tick() { dispatch(std::make_shared<GameEvent>(BusListeners::TIMER_TICK)); }
};

TEST_F(BaseActorTest, InjectorAndPostConstructComeBeforeTheInstanceIsHandedOut) {
    auto s = service();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->injectorAtPostConstruct);
    EXPECT_EQ(s->postConstructs, 1);
    EXPECT_EQ(service(), s);
    EXPECT_EQ(s->postConstructs, 1);
}

TEST_F(BaseActorTest, WithoutTheInjectorRequestBoundPostConstructNeverRuns) {
    // The actor obtains its injector by an event that this command answers. With the command
    // unmapped it stays without one, and its lookups give null.
    context->commandMap()->unmapEvent(GetInjectorEvent::GET, ClassRef::of<GetInjectorCommand>());
    auto s = service();
    EXPECT_EQ(s->postConstructs, 0);
    EXPECT_EQ(s->getInjectedInstance<CountingService>(), nullptr);
}

TEST_F(BaseActorTest, TimerRegistrationIsIdempotent) {
    auto s = service();
    // Deregistering without a prior registration must do no harm. Further down, two registrations
    // give one tick and a single deregistration undoes both.
    s->deregisterFromTimer();
    s->registerToTimer();
    s->registerToTimer();
    tick();
    EXPECT_EQ(s->ticks, 1);
    s->deregisterFromTimer();
    tick();
    EXPECT_EQ(s->ticks, 1);
}

TEST_F(BaseActorTest, ShutdownCleansUpAndNothingReachesTheActorAfterwards) {
    auto s = service();
    s->registerToTimer();
    // The timer is not deregistered by hand: the shutdown event alone has to remove the actor's
    // listeners and its injector.
    dispatch(std::make_shared<GameEvent>(GameEvent::CLEANUP_FOR_CONTEXT_SHUTDOWN));
    EXPECT_TRUE(s->isCleaned());
    EXPECT_EQ(s->getInjectedInstance<CountingService>(), nullptr);
    tick();
    EXPECT_EQ(s->ticks, 0);
    EXPECT_FALSE(context->eventDispatcher()->hasEventListener(GameEvent::CLEANUP_FOR_CONTEXT_SHUTDOWN));
}

TEST_F(BaseActorTest, ListenersOnTheBusGoAwayWithTheActor) {
    auto s = service();
    int heard = 0;
    s->addEventListener("test.ping", [&](platform::events::Event&) { ++heard; });
    dispatch(std::make_shared<GameEvent>("test.ping"));
    // The injector holds the singleton as well, so both this and the reset are needed to destroy
    // the actor.
    injector().unmap<CountingService>();
    s.reset();
    dispatch(std::make_shared<GameEvent>("test.ping"));
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(context->eventDispatcher()->hasEventListener("test.ping"));
}

TEST_F(BaseActorTest, LogLineHasTheShortClassNameAndJoinedValues) {
    auto s = service();
    s->log("ready", 3, platform::Value(nullptr), 1.5);
    s->log();
    // A null value is logged as empty text, which leaves two commas in a row; without values only
    // the prefix remains.
    EXPECT_EQ(lines, (std::vector<std::string>{"[CountingService] - ready, 3, , 1.5", "[CountingService] - "}));
}

TEST_F(BaseActorTest, UniqueIdsDiffer) {
    CountingService a;
    CountingService b;
    EXPECT_NE(a.uniqId(), b.uniqId());
}

}  // namespace
}  // namespace core::testing
