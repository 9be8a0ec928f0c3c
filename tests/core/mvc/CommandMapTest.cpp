/*
 * Checks which events run a command bound in the context's command map, and what counts as one
 * binding. The map is given a class rather than an object, so a test has no command instance to
 * ask afterwards; RecordingCommand therefore writes the event type it received into a static list.
 * That list outlives a single test, which is why SetUp clears it before the test body runs.
 */
#include "platform/mvc/CommandMap.h"

#include "core/mvc/BaseCommand.h"
#include "core/mvc/ContextFixture.h"

namespace core::testing {
namespace {

class ReachEvent : public GameEvent {
public:
    using GameEvent::GameEvent;
};
class CloserReachEvent : public ReachEvent {
public:
    using ReachEvent::ReachEvent;
};

struct Runs {
    static inline std::vector<std::string> seen;
};

class RecordingCommand : public BaseCommand {
public:
    void execute() override {
        Runs::seen.push_back(event ? event->type() : "no event");
        BaseCommand::execute();
    }
};

class CommandMapTest : public ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        Runs::seen.clear();
    }
    platform::mvc::CommandMap& map() { return *context->commandMap(); }
};

TEST_F(CommandMapTest, EventClassFilterTakesDerivedEventsOnly) {
    // The three events share the type string "reach", so the class filter alone decides: the plain
    // GameEvent is refused, while ReachEvent and its subclass pass, giving two runs.
    map().mapEvent("reach", ClassRef::of<RecordingCommand>(), ClassRef::of<ReachEvent>());
    dispatch(std::make_shared<GameEvent>("reach"));
    EXPECT_TRUE(Runs::seen.empty());
    dispatch(std::make_shared<ReachEvent>("reach"));
    dispatch(std::make_shared<CloserReachEvent>("reach"));
    EXPECT_EQ(Runs::seen.size(), 2u);
}

TEST_F(CommandMapTest, OneShotBindingRunsOnceAndIsGone) {
    // The empty ClassRef means no event class filter, and the last argument asks for removal after
    // the first run.
    map().mapEvent("once", ClassRef::of<RecordingCommand>(), {}, true);
    dispatch(std::make_shared<GameEvent>("once"));
    dispatch(std::make_shared<GameEvent>("once"));
    EXPECT_EQ(Runs::seen.size(), 1u);
    EXPECT_FALSE(map().hasEventCommand("once", ClassRef::of<RecordingCommand>()));
}

TEST_F(CommandMapTest, BindingIsTheWholeTriple) {
    auto command = ClassRef::of<RecordingCommand>();
    EXPECT_TRUE(map().mapEvent("t", command));
    EXPECT_FALSE(map().mapEvent("t", command));
    // Adding an event class makes this a second binding beside the unfiltered one, so unmapping
    // the unfiltered one below must leave it in place.
    EXPECT_TRUE(map().mapEvent("t", command, ClassRef::of<ReachEvent>()));
    EXPECT_TRUE(map().unmapEvent("t", command));
    EXPECT_FALSE(map().hasEventCommand("t", command));
    EXPECT_TRUE(map().hasEventCommand("t", command, ClassRef::of<ReachEvent>()));
    EXPECT_FALSE(map().mapEvent("t", ClassRef()));
}

struct Seen : BaseCommand {
    static inline bool ok = false;
    // Filled by the test so that execute can compare dispatchers. It is reset at the end of the
    // test because a static pointer would otherwise keep the dispatcher alive after its context is
    // gone.
    static inline std::shared_ptr<platform::events::EventDispatcher> bus;
    void execute() override {
        ok = event && eventDispatcher() == bus && injector() && commandMap() && mediatorMap() && contextView();
        BaseCommand::execute();
    }
};

TEST_F(CommandMapTest, CommandSeesItsEventAndTheContext) {
    Seen::bus = context->eventDispatcher();
    map().mapEvent("seen", ClassRef::of<Seen>());
    dispatch(std::make_shared<GameEvent>("seen"));
    EXPECT_TRUE(Seen::ok);
    Seen::bus.reset();
}

}  // namespace
}  // namespace core::testing
