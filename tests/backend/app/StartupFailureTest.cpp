// Start-up failures against the loopback back end, on the virtual clock: each ends in its popup
// or its reload within a bounded time, never on a splash that stays up.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StartupRig.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/GameLoadFailEvent.h"
#include "platform/display/TextField.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A copy of the served files whose boot-up additions are replaced.
fs::path servedCopy(const fs::path& into, const std::string& bootupJson) {
    fs::copy(fs::path(BINGO_SOURCE_DIR) / "assets", into, fs::copy_options::recursive);
    std::ofstream(into / "bootup.json") << bootupJson;
    return into;
}

struct Case {
    const char* name;
    // Starts what the app talks to; gives the boot-up address.
    std::function<std::string(testsupport::TempFolder& files)> serve;
    std::optional<std::string> popupTitle;
    std::optional<int> loadFailReason;
};

// The title of the generic popup on the stage, empty when none is.
std::string popupTitleOn(const platform::display::DisplayObjectPtr& stage) {
    auto popup = testsupport::AppRun::findOf<bingo::PopupGeneric>(stage);
    auto title = popup ? std::dynamic_pointer_cast<platform::display::TextField>(
                             testsupport::AppRun::find(popup, "titleTxt"))
                       : nullptr;
    return title ? title->text() : std::string();
}

class StartupFailureTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::LoopbackStack> stack;
    // A boot-up endpoint of its own, for the cases that need one.
    std::unique_ptr<testsupport::LoopbackHttpServer> bootupServer;

    void runCase(const Case& c, const std::string& bootupUrl, testsupport::TempFolder& data);
};

TEST_F(StartupFailureTest, EachFailureEndsInItsPopupOrReload) {
    const Case cases[] = {
        {"boot-up refused three times",
         [this](testsupport::TempFolder&) {
             bootupServer = std::make_unique<testsupport::LoopbackHttpServer>();
             // The reloaded app's first try is answered, so it asks no more.
             bootupServer->get("/bootup", [answered = std::make_shared<std::atomic<int>>(0)](
                                          const httplib::Request&, httplib::Response& res) {
                 if (++*answered <= 3)
                     res.status = 503;
                 else
                     res.set_content("{}", "application/json");
             });
             bootupServer->start();
             return bootupServer->url("/bootup");
         },
         std::nullopt, bingo::GameLoadFailEvent::APP_PARAMS},
        {"boot-up answer not JSON",
         [this](testsupport::TempFolder&) {
             bootupServer = std::make_unique<testsupport::LoopbackHttpServer>();
             bootupServer->get("/bootup", [](const httplib::Request&, httplib::Response& res) {
                 res.set_content("this is { not json", "application/json");
             });
             bootupServer->start();
             return bootupServer->url("/bootup");
         },
         "No Internet!", std::nullopt},
        {"settings document missing",
         [this](testsupport::TempFolder& files) {
             auto dir = servedCopy(files.path() / "served",
                                   R"({"game_setup_url": "settings/none.xml", "locale_url": "locale/en.xml"})");
             stack = std::make_unique<testsupport::LoopbackStack>(dir.string());
             return stack->bootupUrl();
         },
         "No Internet!", std::nullopt},
        {"login refused",
         [this](testsupport::TempFolder& files) {
             auto dir = servedCopy(files.path() / "served", R"({"game_setup_url": "settings/game_setup.xml",
                 "locale_url": "locale/en.xml", "login_url": "{base}/no-such-login"})");
             stack = std::make_unique<testsupport::LoopbackStack>(dir.string());
             return stack->bootupUrl();
         },
         "No Internet!", std::nullopt},
        {"lobby and HUD library missing",
         [this](testsupport::TempFolder& files) {
             auto dir = servedCopy(files.path() / "served", R"({"game_setup_url": "settings/game_setup.xml",
                 "locale_url": "locale/en.xml"})");
             fs::remove(dir / "art" / "hud.json");
             stack = std::make_unique<testsupport::LoopbackStack>(dir.string());
             return stack->bootupUrl();
         },
         "No Internet!", std::nullopt},
        {"game server not listening",
         [this](testsupport::TempFolder&) {
             stack = std::make_unique<testsupport::LoopbackStack>(std::string(BINGO_SOURCE_DIR) + "/assets", false);
             return stack->bootupUrl();
         },
         std::nullopt, bingo::GameLoadFailEvent::SFS_CONNECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder files, data;
        const std::string bootupUrl = c.serve(files);
        runCase(c, bootupUrl, data);
        stack.reset();
        bootupServer.reset();
    }
}

void StartupFailureTest::runCase(const Case& c, const std::string& bootupUrl, testsupport::TempFolder& data) {
    std::vector<int> loadFails;
    testsupport::AppRun run(bootupUrl, data.path());
    run.autoGuest = true;
    run.holdClockOnHttp = true;
    // Each case runs up to three minutes of virtual time; a loaded machine under the sanitizers
    // needs far more real time for that than an idle one.
    run.realLimitSeconds = 200;
    run.shell.watch({bingo::GameLoadFailEvent::FAIL}, [&loadFails](platform::events::Event& e) {
        if (auto fail = dynamic_cast<bingo::GameLoadFailEvent*>(&e)) loadFails.push_back(fail->reason());
    });
    run.start();
    const auto& stage = run.shell.stage();
    // A reload shows as a second context; a popup waits for its button.
    const bool ended = run.runUntil(
        [&] { return !popupTitleOn(stage).empty() || run.shell.contextsMade() > 1; }, 200000);
    ASSERT_TRUE(ended) << "start-up ended neither in a popup nor in a reload";
    EXPECT_FALSE(run.shell.firstScreenShown());
    if (c.popupTitle) {
        EXPECT_EQ(popupTitleOn(stage), *c.popupTitle);
        EXPECT_EQ(run.shell.contextsMade(), 1) << "the popup's button reloads, not the failure itself";
        auto popup = testsupport::AppRun::findOf<bingo::PopupGeneric>(stage);
        ASSERT_TRUE(run.press(testsupport::AppRun::find(popup, "btn1")))
            << "the popup's button is covered: the player cannot press it";
        EXPECT_TRUE(run.runUntil([&] { return run.shell.contextsMade() > 1; }, 1000)) << "its button reloads";
    } else {
        EXPECT_TRUE(popupTitleOn(stage).empty()) << "a load failure reloads without a popup";
        EXPECT_EQ(loadFails, std::vector<int>{*c.loadFailReason});
        EXPECT_EQ(run.shell.contextsMade(), 2) << "the app reloaded";
    }
    if (bootupServer && c.loadFailReason == bingo::GameLoadFailEvent::APP_PARAMS) {
        auto tries = [this] {
            int n = 0;
            for (const auto& r : bootupServer->requests()) n += r.path == "/bootup";
            return n;
        };
        // The reloaded app's request may still be on its way to the server.
        run.runUntil([&] { return tries() >= 4; }, 20000);
        run.run(200);
        EXPECT_EQ(tries(), 4) << "three tries, then the reloaded app's first";
    }
}

}  // namespace
