/*
 * Checks how long a command lives. An event creates it, the command map detains it while its
 * counter is above zero, and after release the object goes away at the next turn of the loop.
 * Tests get no pointer from dispatch, so the commands leave one in the static fields of Probe.
 */
#include "core/mvc/BaseCommand.h"

#include <stdexcept>

#include "core/mvc/ContextFixture.h"
#include "platform/mvc/CommandMap.h"

namespace core::testing {
namespace {

// Observes a command from the outside: whether the map holds it and whether it still exists.
struct Probe {
    // Weak, so that observing a command does not prolong its life.
    static inline std::weak_ptr<platform::mvc::Command> last;
    // The flags start at the opposite of what the test expects, so a command that never ran makes
    // it fail.
    static inline bool detainedAfterBaseExecute = true;
    static inline bool ranAfterBaseExecute = false;
    static inline int made = 0;
    static void reset() {
        last.reset();
        detainedAfterBaseExecute = true;
        ranAfterBaseExecute = false;
        made = 0;
    }
};

class FinishingCommand : public BaseCommand {
public:
    void execute() override {
        ++Probe::made;
        Probe::last = shared_from_this();
        BaseCommand::execute();
        // The counter was never raised, so the base call has already released the command. The
        // object must still exist for these lines to run.
        Probe::detainedAfterBaseExecute = commandMap()->isDetained(this);
        Probe::ranAfterBaseExecute = true;
    }
};

class WaitingCommand : public BaseCommand {
public:
    void execute() override {
        Probe::last = shared_from_this();
        // Must come before the base call, which ends a command whose counter is zero at that
        // point.
        setDetainCounter(detainCounter() + 2);
        BaseCommand::execute();
    }
    void finishPart() { setDetainCounter(detainCounter() - 1); }
    int cleanUps = 0;
    void cleanUp() override {
        ++cleanUps;
        BaseCommand::cleanUp();
    }
};

class BaseCommandTest : public ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        // Static values survive from one test to the next, so they are cleared here.
        Probe::reset();
    }
    std::shared_ptr<WaitingCommand> runWaiting() {
        context->commandMap()->mapEvent("test.wait", ClassRef::of<WaitingCommand>());
        dispatch(std::make_shared<GameEvent>("test.wait"));
        // Returns a strong pointer: a caller that wants to see the command destroyed has to reset
        // its own copy first.
        return std::static_pointer_cast<WaitingCommand>(Probe::last.lock());
    }
};

TEST_F(BaseCommandTest, BaseExecuteWithCounterZeroEndsAtOnceButTheRestOfExecuteRuns) {
    context->commandMap()->mapEvent("test.finish", ClassRef::of<FinishingCommand>());
    dispatch(std::make_shared<GameEvent>("test.finish"));
    EXPECT_FALSE(Probe::detainedAfterBaseExecute);
    EXPECT_TRUE(Probe::ranAfterBaseExecute);
    // The released command is let go at the next turn of the loop.
    host.turn();
    EXPECT_TRUE(Probe::last.expired());
}

TEST_F(BaseCommandTest, EachEventGetsAFreshCommand) {
    context->commandMap()->mapEvent("test.finish", ClassRef::of<FinishingCommand>());
    dispatch(std::make_shared<GameEvent>("test.finish"));
    // Holding the first command keeps its address in use, so the comparison below cannot be fooled
    // by a reused one.
    auto first = Probe::last.lock();
    dispatch(std::make_shared<GameEvent>("test.finish"));
    EXPECT_EQ(Probe::made, 2);
    EXPECT_NE(first, Probe::last.lock());
}

TEST_F(BaseCommandTest, CounterRaisedTwiceEndsOnlyAtTheSecondLowering) {
    auto command = runWaiting();
    ASSERT_TRUE(command);
    auto& map = *context->commandMap();
    EXPECT_TRUE(map.isDetained(command.get()));
    // Lowers the counter from 2 to 1, which keeps the command detained; the next call reaches 0
    // and releases it.
    command->finishPart();
    EXPECT_TRUE(map.isDetained(command.get()));
    command->finishPart();
    EXPECT_FALSE(map.isDetained(command.get()));
    std::weak_ptr<WaitingCommand> weak = command;
    command.reset();
    host.turn();
    EXPECT_TRUE(weak.expired());
}

TEST_F(BaseCommandTest, SecondReleaseRunsCleanUpAgainWithoutFurtherEffect) {
    auto command = runWaiting();
    command->release();
    // cleanUp runs once per release, so overrides have to tolerate being called repeatedly.
    command->release();
    EXPECT_EQ(command->cleanUps, 2);
    EXPECT_FALSE(context->commandMap()->isDetained(command.get()));
}

TEST_F(BaseCommandTest, LogErrorWritesTheErrorAndReportsIt) {
    auto command = runWaiting();
    command->logError(std::runtime_error("boom"));
    command->logError(platform::Value("not an error object"));
    // The two calls give three lines in this order, and the text of the value that is no error
    // object appears in none of them.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"[WaitingCommand] - ERROR - boom", "std::runtime_error: boom", "EXCEPTION"}));
}

}  // namespace
}  // namespace core::testing
