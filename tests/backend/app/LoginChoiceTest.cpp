// The login choice against the loopback back end, on the virtual clock: a new install asks,
// guest play keeps the same guest across runs and gives every install its own, and the HUD's
// toggle stores the other login type and reloads into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StartupRig.h"
#include "bingo/device/services/ane/FacebookService.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "core/data/LocalSavedData.h"
#include "core/events/UserLoginEvent.h"
#include "platform/mvc/Injector.h"
#include "support/TempFolder.h"

namespace {

class LoginChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stack.started); }
    void TearDown() override { bingo::FacebookService::networkOptions = {}; }

    std::string playerId(testsupport::AppRun& run) {
        auto injector = run.injector();
        auto player = injector ? injector->getInstance<bingo::BingoPlayer>() : nullptr;
        return player ? player->id() : std::string();
    }
    // A first start that chooses guest play, to the first screen.
    std::string firstGuestStart(testsupport::AppRun& run) {
        run.start();
        EXPECT_TRUE(run.runUntil([&] { return run.click("guestBtn"); })) << "a new install asks how to log in";
        EXPECT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
        return playerId(run);
    }

    testsupport::LoopbackStack stack;
};

TEST_F(LoginChoiceTest, EveryInstallIsItsOwnGuestAndKeepsIt) {
    testsupport::TempFolder first, second;
    std::string one, two;
    {
        testsupport::AppRun run(stack.bootupUrl(), first.path());
        one = firstGuestStart(run);
    }
    {
        testsupport::AppRun run(stack.bootupUrl(), second.path());
        two = firstGuestStart(run);
    }
    EXPECT_FALSE(one.empty());
    EXPECT_FALSE(two.empty());
    EXPECT_NE(one, two) << "two installs are two players";
    testsupport::AppRun again(stack.bootupUrl(), first.path());
    again.start();
    ASSERT_TRUE(again.runUntil([&] { return again.shell.firstScreenShown(); })) << "no question the second time";
    EXPECT_EQ(playerId(again), one);
}

TEST_F(LoginChoiceTest, TheToggleStoresTheOtherTypeAndReloadsIntoIt) {
    // The reloaded app's sign-in completes as this account; without one it ends as a guest login.
    bingo::FacebookService::networkOptions.account = "toggle-player";
    testsupport::TempFolder data;
    testsupport::AppRun run(stack.bootupUrl(), data.path());
    std::vector<std::string> seen;
    run.shell.watch({core::UserLoginEvent::DO_FB_LOGIN, core::UserLoginEvent::DO_GUEST_LOGIN,
                     bingo::BingoEvent::LOADING_ANIMATION_ADD, bingo::BingoUIEvent::ACTION_COMPLETE_LOBBY_ENTER,
                     bingo::BingoUIEvent::ACTION_COMPLETE_ROOM_ENTER, bingo::BingoUIEvent::SHOW_LOBBY,
                     bingo::BingoUIEvent::ENTER_ROOM},
                    [&seen](platform::events::Event& e) { seen.push_back(e.type()); });
    const auto times = [&seen](const char* type) { return std::count(seen.begin(), seen.end(), type); };
    firstGuestStart(run);
    ASSERT_TRUE(run.runUntil([&] {
        return times(bingo::BingoUIEvent::ACTION_COMPLETE_LOBBY_ENTER) +
                   times(bingo::BingoUIEvent::ACTION_COMPLETE_ROOM_ENTER) >
               0;
    })) << "the guest's first screen is up";
    seen.clear();
    // What the HUD's toggle raises once a guest confirms.
    run.shell.root()->context()->dispatchEvent(
        std::make_shared<core::UserLoginEvent>(core::UserLoginEvent::FB_CONNECT_CLICK));
    auto store = run.injector()->getInstance<core::LocalSavedData>();
    EXPECT_EQ(store->data().get(core::LocalSavedData::KEY_PAST_SESSION_LOGIN_TYPE).toString(), "fb");
    EXPECT_EQ(times(bingo::BingoEvent::LOADING_ANIMATION_ADD), 1);
    run.run(1900);
    EXPECT_EQ(run.shell.contextsMade(), 1) << "the overlay holds for 2 s";
    ASSERT_TRUE(run.runUntil([&] { return run.shell.contextsMade() == 2; }, 500));
    // The login has ended, and any fallback to a guest with it, once the first screen is chosen.
    ASSERT_TRUE(run.runUntil([&] {
        return times(bingo::BingoUIEvent::SHOW_LOBBY) + times(bingo::BingoUIEvent::ENTER_ROOM) > 0;
    })) << ::testing::PrintToString(seen);
    EXPECT_FALSE(testsupport::AppRun::find(run.shell.stage(), "guestBtn")) << "the reloaded app asks nothing";
    EXPECT_EQ(times(core::UserLoginEvent::DO_FB_LOGIN), 1);
    EXPECT_EQ(times(core::UserLoginEvent::DO_GUEST_LOGIN), 0);
}

}  // namespace
