// Start-up failures against the loopback back end, on the virtual clock: each ends in its popup
// or its reload within a bounded time, never on a splash that stays up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "StartupRig.h"
#include "bingo/events/GameLoadFailEvent.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/popup/PopupCreateEvent.h"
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

struct Outcome {
    std::vector<std::string> popups;
    std::vector<int> loadFails;
    int contexts = 0;
};

struct Case {
    const char* name;
    // Starts what the app talks to; gives the boot-up address.
    std::function<std::string(testsupport::TempFolder& files)> serve;
    std::optional<std::string> popupTitle;
    std::optional<int> loadFailReason;
};

class StartupFailureTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::LoopbackStack> stack;
    std::unique_ptr<testsupport::LoopbackHttpServer> refusing;

    int bootupTries() const {
        int tries = 0;
        for (const auto& r : refusing->requests()) tries += r.path == "/bootup";
        return tries;
    }
};

TEST_F(StartupFailureTest, EachFailureEndsInItsPopupOrReload) {
    const Case cases[] = {
        {"boot-up refused three times",
         [this](testsupport::TempFolder&) {
             refusing = std::make_unique<testsupport::LoopbackHttpServer>();
             refusing->get("/bootup", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
             refusing->start();
             return refusing->url("/bootup");
         },
         std::nullopt, bingo::GameLoadFailEvent::APP_PARAMS},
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
        Outcome seen;
        {
            testsupport::AppRun run(bootupUrl, data.path());
            run.autoGuest = true;
            run.shell.watch({core::PopupCreateEvent::CREATE, bingo::GameLoadFailEvent::FAIL},
                            [&seen](platform::events::Event& e) {
                                if (auto create = dynamic_cast<core::PopupCreateEvent*>(&e)) {
                                    auto vo = std::dynamic_pointer_cast<bingo::PopupVOGeneric>(create->vo()->vo);
                                    seen.popups.push_back(vo && vo->title ? *vo->title : std::string());
                                }
                                if (auto fail = dynamic_cast<bingo::GameLoadFailEvent*>(&e))
                                    seen.loadFails.push_back(fail->reason());
                            });
            run.start();
            // A reload shows as a second context; a popup waits for its button.
            const bool ended = run.runUntil(
                [&] { return !seen.popups.empty() || run.shell.contextsMade() > 1; }, 200000);
            EXPECT_TRUE(ended) << "start-up ended neither in a popup nor in a reload";
            // The reloaded app's first try is still on its way when its context is made.
            if (refusing) run.runUntil([&] { return bootupTries() >= 4; }, 20000);
            seen.contexts = run.shell.contextsMade();
            EXPECT_FALSE(run.shell.firstScreenShown());
        }
        if (c.popupTitle) {
            ASSERT_FALSE(seen.popups.empty());
            EXPECT_EQ(seen.popups.front(), *c.popupTitle);
            EXPECT_EQ(seen.contexts, 1) << "the popup's button reloads, not the failure itself";
        } else {
            EXPECT_TRUE(seen.popups.empty()) << "a load failure reloads without a popup";
            EXPECT_EQ(seen.loadFails, std::vector<int>{*c.loadFailReason});
            EXPECT_EQ(seen.contexts, 2) << "the app reloaded";
        }
        if (refusing) {
            EXPECT_EQ(bootupTries(), 4) << "three tries, then the reloaded app's first";
        }
        stack.reset();
        refusing.reset();
    }
}

}  // namespace
