// How other packages plug into start-up: by registering a class under the name start-up looks up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bingo/bootstrap/RegisteredClass.h"
#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/bootstrap/StartupServices.h"
#include "bingo/core/commands/BingoCommand.h"
#include "bingo/core/services/BingoService.h"
#include "bingo/view/anim/AnimCollectionComplete.h"
#include "bingo/view/anim/AnimCollectionCompleteMediator.h"
#include "core/bootstrap/ViewMediatorsList.h"
#include "core/mvc/ContextFixture.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/CommandMap.h"

namespace bingo {
namespace {

// The tests never hold the command that runs, so it reports through a counter outside any object.
// Counters outlive a test, hence each test sets its own to zero first.
int executed = 0;
int started = 0;

class PluggedCommand : public BingoCommand {
public:
    void execute() override {
        ++executed;
        BingoCommand::execute();
    }
};

class PluggedService : public BingoService {
public:
    void initService(const platform::Value&) override { ++started; }
};

// Can be found by name but is no BingoService, so starting it fails on the type, where an unknown
// name fails on the lookup.
class NotAService : public platform::NativeObject {};

}  // namespace
}  // namespace bingo

// The string is the name the tests look a class up by; the C++ name plays no part in the lookup.
BINGO_REGISTER_CLASS(bingo::PluggedCommand, "com.torvik.bingo.test::PluggedCommand")
BINGO_REGISTER_CLASS(bingo::PluggedService, "com.torvik.bingo.test::PluggedService")
BINGO_REGISTER_CLASS(bingo::NotAService, "com.torvik.bingo.test::NotAService")

namespace bingo {
namespace {

class RegisteredClassTest : public core::testing::ContextFixture {};

TEST_F(RegisteredClassTest, ARegisteredCommandIsMappedAndAMissingOneSkippedWithOneLine) {
    executed = 0;
    auto& commands = *context->commandMap();
    EXPECT_TRUE(RegisteredClass::mapCommand(commands, "Test.plugged", "com.torvik.bingo.test::PluggedCommand"));
    EXPECT_FALSE(RegisteredClass::mapCommand(commands, "Test.missing", "com.torvik.bingo.test::NobodyYet"));
    // Both events are dispatched: the first must run the command once, the second must find
    // nothing mapped and do no harm.
    dispatch(std::make_shared<core::GameEvent>("Test.plugged"));
    dispatch(std::make_shared<core::GameEvent>("Test.missing"));
    EXPECT_EQ(executed, 1);
    int skipped = 0;
    for (const auto& line : lines)
        skipped += line.find("not registered, skipped: com.torvik.bingo.test::NobodyYet") != std::string::npos;
    // Exactly one, though the missing event was dispatched as well: the line is written when
    // mapping fails and not again for each event.
    EXPECT_EQ(skipped, 1);
}

TEST_F(RegisteredClassTest, ARegisteredServiceIsMadeOnceAndStartedAndOthersAreSkipped) {
    started = 0;
    auto service = StartupServices::start(injector(), "com.torvik.bingo.test::PluggedService");
    ASSERT_TRUE(service);
    EXPECT_EQ(started, 1);
    // Asking again must not make a second object, or parts of the game could hold different copies
    // of one service's state.
    EXPECT_EQ(StartupServices::start(injector(), "com.torvik.bingo.test::PluggedService"), service)
        << "the one instance of its class";
    // Either failure gives null and not an exception: a registered class of the wrong type, then a
    // name that nobody registered.
    EXPECT_FALSE(StartupServices::start(injector(), "com.torvik.bingo.test::NotAService"));
    EXPECT_FALSE(StartupServices::start(injector(), "com.torvik.bingo.test::NobodyYet"));
}

// Start-up builds its view-mediator tables by name; a table it cannot make leaves its views
// without mediators (the collection-complete animation's CLAIM among them).
TEST_F(RegisteredClassTest, EveryStartUpMediatorTableIsMadeByItsName) {
    using N = StartupClassNames;
    for (const char* name : {N::MediatorsListHUDView, N::MediatorsListPopup, N::MediatorsListLobby,
                             N::MediatorsListAnims, N::MediatorsListTutorial}) {
        EXPECT_TRUE(RegisteredClass::create<core::ViewMediatorsList>(name)) << name;
        // The log is searched as well as the result, since a class that cannot be made is reported
        // with its name, as in the skip line above.
        for (const auto& line : lines)
            EXPECT_EQ(line.find(name), std::string::npos) << line;
    }
    const auto anims = RegisteredClass::create<core::ViewMediatorsList>(N::MediatorsListAnims);
    ASSERT_TRUE(anims);
    const auto pairs = anims->getList();
    // Both classes must match within one pair; the view listed with another mediator would not do.
    EXPECT_TRUE(std::any_of(pairs.begin(), pairs.end(), [](const core::ViewMediatorPair& pair) {
        return pair.viewClass == platform::mvc::ClassRef::of<AnimCollectionComplete>() &&
               pair.mediatorClass == platform::mvc::ClassRef::of<AnimCollectionCompleteMediator>();
    }));
}

}  // namespace
}  // namespace bingo
