// Start-up failures against the loopback back end, on the virtual clock: each ends in its popup,
// on top where the player can press it, or in its reload, never on a splash that stays up. Each
// case is a test of its own, so that a slow one has the whole time-out to itself.
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "StartupRig.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/GameLoadFailEvent.h"
#include "platform/display/TextField.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// What the app talks to in one case.
struct Served {
    // Declared before the servers, so it is destroyed after them and the files stay in place while
    // they are served.
    testsupport::TempFolder files;
    std::unique_ptr<testsupport::LoopbackStack> stack;
    // A boot-up endpoint of its own, for the cases that need one.
    std::unique_ptr<testsupport::LoopbackHttpServer> bootup;

    // Needs bootup to be set, so it is only for cases that serve the boot-up address themselves.
    int bootupRequests() const {
        int n = 0;
        for (const auto& r : bootup->requests())
            n += r.path == "/bootup";
        return n;
    }
};

// A copy of the served files whose boot-up additions are replaced.
fs::path servedCopy(const fs::path& into, const std::string& bootupJson) {
    // Working on a copy keeps the source assets unchanged, whatever a case replaces or removes.
    fs::copy(fs::path(BINGO_SOURCE_DIR) / "assets", into, fs::copy_options::recursive);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a server reads it.
    std::ofstream(into / "bootup.json") << bootupJson;
    return into;
}

// The handler is registered before the server starts, so the first request already finds it.
// Served keeps the server alive after this returns.
std::string bootupAnswering(Served& served, testsupport::LoopbackHttpServer::Handler answer) {
    served.bootup = std::make_unique<testsupport::LoopbackHttpServer>();
    served.bootup->get("/bootup", std::move(answer));
    served.bootup->start();
    return served.bootup->url("/bootup");
}

// Without the game server the HTTP side still answers, so start-up gets as far as connecting to
// it.
std::string stackOn(Served& served, const fs::path& dataDir, bool withGameServer = true) {
    served.stack = std::make_unique<testsupport::LoopbackStack>(dataDir.string(), withGameServer);
    return served.stack->bootupUrl();
}

// Each case sets exactly one of popupTitle and loadFailReason. The test takes the second without a
// check when the first is empty, so a new case must keep to this.
struct Case {
    const char* name;
    // Starts what the app talks to; gives the boot-up address.
    std::function<std::string(Served&)> serve;
    std::optional<std::string> popupTitle;
    std::optional<int> loadFailReason;
};

// gtest finds this by argument lookup and prints the name in failure messages instead of the bytes
// of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"boot-up refused three times",
         [](Served& served) {
             // The reloaded app's first try is answered, so it asks no more.
             return bootupAnswering(served, [answered = std::make_shared<std::atomic<int>>(0)](const httplib::Request&,
                                                                                               httplib::Response& res) {
                 // Requests one to three get 503 and the fourth gets an empty object. The counter
                 // is atomic as the server may answer on several threads, and shared because a
                 // handler in a std::function must be copyable.
                 if (++*answered <= 3)
                     res.status = 503;
                 else
                     res.set_content("{}", "application/json");
             });
         },
         std::nullopt, bingo::GameLoadFailEvent::APP_PARAMS},
        {"boot-up answer not JSON",
         [](Served& served) {
             return bootupAnswering(served, [](const httplib::Request&, httplib::Response& res) {
                 // The transfer itself succeeds, so it is the parsing that fails here.
                 res.set_content("this is { not json", "application/json");
             });
         },
         "No Internet!", std::nullopt},
        {"boot-up trickling a byte a second",
         [](Served& served) {
             return bootupAnswering(served, [](const httplib::Request&, httplib::Response& res) {
                 // The library calls this again and again with the number of bytes sent so far. An
                 // opening brace followed by spaces is JSON that never completes, so the client
                 // cannot take it as finished or as wrong while bytes still come.
                 res.set_chunked_content_provider("application/json", [](std::size_t sent, httplib::DataSink& sink) {
                     // Returning false ends the response: after 200 bytes, about 200 seconds, or
                     // as soon as the client has gone, so that the server's thread does not go on
                     // sleeping for nobody.
                     if (sent >= 200 || !sink.is_writable() || !sink.write(sent == 0 ? "{" : " ", 1)) return false;
                     std::this_thread::sleep_for(std::chrono::seconds(1));
                     return true;
                 });
             });
         },
         "No Internet!", std::nullopt},
        {"settings document missing",
         [](Served& served) {
             return stackOn(served,
                            servedCopy(served.files.path() / "served",
                                       R"({"game_setup_url": "settings/none.xml", "locale_url": "locale/en.xml"})"));
         },
         "No Internet!", std::nullopt},
        {"login refused",
         [](Served& served) {
             // Boot-up and settings are in order here, so the start gets as far as the login
             // before it fails.
             return stackOn(served,
                            servedCopy(served.files.path() / "served", R"({"game_setup_url": "settings/game_setup.xml",
                 "locale_url": "locale/en.xml", "login_url": "{base}/no-such-login"})"));
         },
         "No Internet!", std::nullopt},
        {"lobby and HUD library missing",
         [](Served& served) {
             auto dir = servedCopy(served.files.path() / "served", R"({"game_setup_url": "settings/game_setup.xml",
                 "locale_url": "locale/en.xml"})");
             // Done before the stack starts serving the folder. fs::remove does not complain about
             // a file that is not there, so if the library is renamed this case would no longer
             // take anything away.
             fs::remove(dir / "art" / "hud.json");
             return stackOn(served, dir);
         },
         "No Internet!", std::nullopt},
        {"game server not listening",
         [](Served& served) { return stackOn(served, fs::path(BINGO_SOURCE_DIR) / "assets", false); }, std::nullopt,
         bingo::GameLoadFailEvent::SFS_CONNECT},
    };
    return all;
}

// The title of the generic popup on the stage, empty when none is.
std::string popupTitleOn(const platform::display::DisplayObjectPtr& stage) {
    // A popup whose title is missing or empty reads the same as no popup, so the wait in the test
    // passes over it.
    auto popup = testsupport::AppRun::findOf<bingo::PopupGeneric>(stage);
    auto title =
        popup ? std::dynamic_pointer_cast<platform::display::TextField>(testsupport::AppRun::find(popup, "titleTxt"))
              : nullptr;
    return title ? title->text() : std::string();
}

class StartupFailureTest : public ::testing::TestWithParam<Case> {};

TEST_P(StartupFailureTest, EachFailureEndsInItsPopupOrReload) {
    const Case& c = GetParam();
    // Declared before the run, so the servers outlast the app that talks to them. The same order
    // keeps loadFails valid for the callback below.
    Served served;
    const std::string bootupUrl = c.serve(served);
    testsupport::TempFolder data;
    std::vector<int> loadFails;
    testsupport::AppRun run(bootupUrl, data.path());
    run.autoGuest = true;
    run.holdClockOnHttp = true;
    // Registered before the start, so that an early failure is not missed.
    run.shell.watch({bingo::GameLoadFailEvent::FAIL}, [&loadFails](platform::events::Event& e) {
        if (auto fail = dynamic_cast<bingo::GameLoadFailEvent*>(&e)) loadFails.push_back(fail->reason());
    });
    run.start();
    const auto& stage = run.shell.stage();
    // A reload shows as a second context; a popup waits for its button.
    const bool ended =
        run.runUntil([&] { return !popupTitleOn(stage).empty() || run.shell.contextsMade() > 1; }, 200000);
    ASSERT_TRUE(ended) << "start-up ended neither in a popup nor in a reload";
    EXPECT_FALSE(run.shell.firstScreenShown());
    if (c.popupTitle) {
        EXPECT_EQ(popupTitleOn(stage), *c.popupTitle);
        EXPECT_EQ(run.shell.contextsMade(), 1) << "the popup's button reloads, not the failure itself";
        // The shared pointer keeps the popup alive through the reload, so that its stage can still
        // be asked for afterwards.
        auto popup = testsupport::AppRun::findOf<bingo::PopupGeneric>(stage);
        ASSERT_TRUE(run.press(testsupport::AppRun::find(popup, "btn1")))
            << "the popup's button is covered: the player cannot press it";
        EXPECT_TRUE(run.runUntil([&] { return run.shell.contextsMade() > 1; }, 1000)) << "its button reloads";
        EXPECT_FALSE(popup->stage()) << "the popup went with the app it belonged to";
    } else {
        EXPECT_TRUE(popupTitleOn(stage).empty()) << "a load failure reloads without a popup";
        // Exactly one failure with this reason: a second one, even with the same reason, makes the
        // list differ.
        EXPECT_EQ(loadFails, std::vector<int>{*c.loadFailReason});
        EXPECT_EQ(run.shell.contextsMade(), 2) << "the app reloaded";
    }
    // An empty optional equals no value, so popup cases skip this block. The one case that enters
    // it has its own boot-up endpoint, which bootupRequests needs.
    if (c.loadFailReason == bingo::GameLoadFailEvent::APP_PARAMS) {
        // The reloaded app's request may still be on its way to the server.
        run.runUntil([&] { return served.bootupRequests() >= 4; }, 20000);
        // The wait ends at the fourth request. This extra time lets an unwanted fifth arrive
        // before the exact count is checked.
        run.run(200);
        EXPECT_EQ(served.bootupRequests(), 4) << "three tries, then the reloaded app's first";
    }
}

// Turns a readable case name into one gtest accepts, dropping everything but letters and digits
// and raising the letter after each gap: "boot-up refused three times" becomes
// BootUpRefusedThreeTimes. The results must differ between cases, as gtest refuses duplicate
// names.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    bool upper = true;
    for (const char* p = info.param.name; *p; ++p) {
        // The cast matters because the character functions are undefined for negative values,
        // which a plain char can hold.
        if (!std::isalnum(static_cast<unsigned char>(*p))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
        upper = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Startup, StartupFailureTest, ::testing::ValuesIn(cases()), caseName);

}  // namespace
