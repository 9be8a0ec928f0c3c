// The program's root against the loopback back end, on the virtual clock: start-up runs from the
// boot-up request to the first screen, and the same guest comes back at the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StartupRig.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "core/GameEnvironment.h"
#include "core/events/GameEvent.h"
#include "core/events/UserLoginEvent.h"
#include "core/events/amf/GameAMFCallsEvent.h"
#include "platform/mvc/Injector.h"
#include "support/TempFolder.h"

namespace {

// Records chosen events of a run as lines of text and compares them with the whole expected
// sequence, then starts a second run on the same data folder. watch feeds the notices, which both
// runs share, so the list is emptied between them. Each run has to be watched before it starts, or
// its first events are missed. The server and the folder outlive both runs, which is what lets the
// second find the first one's guest.
class StartupChainTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stack.started); }

    void watch(testsupport::AppRun& run) {
        using namespace bingo;
        run.shell.watch({PreloaderEvent::PROGRESS, PreloaderEvent::GAME_SETTINGS_LOAD,
                         core::UserLoginEvent::ASK_TO_CHOOSE, core::UserLoginEvent::LOGIN_COMPLETE,
                         core::GameAMFCallsEvent::USER_GET, BingoUIEvent::CACHE_ASSETS_CLASSES,
                         core::GameEvent::CONTEXT_INIT_COMPLETE, PreloaderEvent::COMPLETE, BingoUIEvent::SHOW_LOBBY},
                        [this](platform::events::Event& e) {
                            // Unchecked cast: every type in the list above must be dispatched as a
                            // GameEvent. A type sent with another event class needs its own
                            // handling.
                            auto& event = static_cast<core::GameEvent&>(e);
                            std::string line = event.type();
                            // The progress steps share one type, so the message is added to tell
                            // them apart: the step for the user data is noted as the type followed
                            // by :UserData.
                            if (line == PreloaderEvent::PROGRESS)
                                line += ":" + event.eventData()->data().get("message").toString();
                            notices.push_back(line);
                        });
    }
    // Gives an empty id when there is no injector or no player, which the test's check for a
    // non-empty id then reports.
    std::string playerId(testsupport::AppRun& run) {
        auto injector = run.injector();
        auto player = injector ? injector->getInstance<bingo::BingoPlayer>() : nullptr;
        return player ? player->id() : std::string();
    }

    testsupport::LoopbackStack stack;
    testsupport::TempFolder data;
    std::vector<std::string> notices;
};

TEST_F(StartupChainTest, RunsToTheFirstScreenInOrderAndTheSameGuestComesBack) {
    std::string firstId;
    {
        testsupport::AppRun run(stack.bootupUrl(), data.path());
        watch(run);
        run.start();
        ASSERT_TRUE(run.runUntil([&] { return run.click("guestBtn"); })) << "the first start asks how to log in";
        ASSERT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
        // The splash is still fading when the first screen shows. This lets it finish before the
        // checks on the splash and the progress.
        run.run(1500);
        firstId = playerId(run);
        EXPECT_FALSE(firstId.empty());
        EXPECT_EQ(run.shell.root()->preloaderProgress(), 50) << "every progress step arrived";
        EXPECT_FALSE(run.injector()->hasMapping<platform::display::DisplayObject>("splashScreen"))
            << "the splash has faded out";
        EXPECT_TRUE(core::GameEnvironment::current()->getBool("offlineSFSMode")) << "a new player plays offline";
        // One context means that start-up got through without a reload.
        EXPECT_EQ(run.shell.contextsMade(), 1);
    }
    using namespace bingo;
    const std::vector<std::string> expected{
        std::string(PreloaderEvent::PROGRESS) + ":AppParamsLoaded",
        PreloaderEvent::GAME_SETTINGS_LOAD,
        std::string(PreloaderEvent::PROGRESS) + ":GameSettingsLoaded",
        core::UserLoginEvent::ASK_TO_CHOOSE,
        core::UserLoginEvent::LOGIN_COMPLETE,
        core::GameAMFCallsEvent::USER_GET,
        std::string(PreloaderEvent::PROGRESS) + ":UserData",
        std::string(PreloaderEvent::PROGRESS) + ":SFSRoomListLoaded",
        BingoUIEvent::CACHE_ASSETS_CLASSES,
        core::GameEvent::CONTEXT_INIT_COMPLETE,
        // Raised by the completion's own command, so heard before the completion reaches us.
        std::string(PreloaderEvent::PROGRESS) + ":PreLoaderComplete",
        PreloaderEvent::COMPLETE,
        BingoUIEvent::SHOW_LOBBY,
        std::string(PreloaderEvent::PROGRESS) + ":LobbyImageLoaded",
    };
    // Whole lists are compared, so a step that is missing, repeated or out of place fails the
    // test.
    EXPECT_EQ(notices, expected);

    notices.clear();
    // The first run ended with its block, so its folder is free to be used again.
    testsupport::AppRun again(stack.bootupUrl(), data.path());
    watch(again);
    // Nobody answers a consent question in this run, so a start that asked for one would not reach
    // the first screen.
    again.autoConsent = false;
    again.start();
    ASSERT_TRUE(again.runUntil([&] { return again.shell.firstScreenShown(); }))
        << "the stored login type and the known device need no question and no consent";
    EXPECT_EQ(playerId(again), firstId);
    // Exactly one: the start with a stored login neither skips this step nor does it twice.
    EXPECT_EQ(std::count(notices.begin(), notices.end(), BingoUIEvent::CACHE_ASSETS_CLASSES), 1);
}

}  // namespace
