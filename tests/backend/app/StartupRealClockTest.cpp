// Start-ups that cannot finish, on the real clock as a player meets them: the network's own time
// limits and the app's run side by side, so a failure must reach the player as a popup with a
// way to try again, not as a splash that reloads behind itself for ever.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "StartupRig.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "platform/display/TextField.h"
#include "platform/host/RealClock.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

namespace startuprealclocktest {
namespace {

struct Case {
    const char* name;
    // Starts what the app talks to, if anything; gives the boot-up address.
    std::function<std::string(std::unique_ptr<testsupport::LoopbackHttpServer>&)> serve;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

std::string popupTitleOn(const platform::display::DisplayObjectPtr& stage) {
    auto popup = testsupport::AppRun::findOf<bingo::PopupGeneric>(stage);
    auto title =
        popup ? std::dynamic_pointer_cast<platform::display::TextField>(testsupport::AppRun::find(popup, "titleTxt"))
              : nullptr;
    return title ? title->text() : std::string();
}

class StartupRealClockTest : public ::testing::TestWithParam<Case> {};

TEST_P(StartupRealClockTest, AStartThatCannotFinishSaysSoAndOffersAReload) {
    std::unique_ptr<testsupport::LoopbackHttpServer> server;
    const std::string bootupUrl = GetParam().serve(server);
    testsupport::TempFolder data;
    testsupport::AppRun run(bootupUrl, data.path(), 1024, 768, std::make_unique<platform::host::RealClock>());
    run.realLimitSeconds = 240;
    run.start();
    const auto& stage = run.shell.stage();
    // A start-up that reloads a second time without a word is the loop the player cannot leave.
    ASSERT_TRUE(run.runUntil([&] { return !popupTitleOn(stage).empty() || run.shell.contextsMade() > 2; }, 240000));
    EXPECT_EQ(popupTitleOn(stage), "No Internet!");
    EXPECT_LE(run.shell.contextsMade(), 2) << "reloaded again behind the splash";
    EXPECT_FALSE(run.shell.firstScreenShown());

    const int contexts = run.shell.contextsMade();
    auto popup = testsupport::AppRun::findOf<bingo::PopupGeneric>(stage);
    ASSERT_TRUE(run.press(testsupport::AppRun::find(popup, "btn1"))) << "its button is covered";
    EXPECT_TRUE(run.runUntil([&] { return run.shell.contextsMade() > contexts; }, 10000)) << "Reload tries again";
}

const Case kCases[] = {
    {"NoBackEnd",
     [](std::unique_ptr<testsupport::LoopbackHttpServer>&) {
         // A port nothing listens on.
         return std::string("http://127.0.0.1:1/bootup");
     }},
    {"BootupNeverEnds",
     [](std::unique_ptr<testsupport::LoopbackHttpServer>& server) {
         server = std::make_unique<testsupport::LoopbackHttpServer>();
         server->get("/bootup", [](const httplib::Request&, httplib::Response& res) {
             res.set_chunked_content_provider("application/json", [](std::size_t sent, httplib::DataSink& sink) {
                 if (!sink.is_writable() || !sink.write(sent == 0 ? "{" : " ", 1)) return false;
                 std::this_thread::sleep_for(std::chrono::seconds(1));
                 return true;
             });
         });
         server->start();
         return server->url("/bootup");
     }},
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Startup, StartupRealClockTest, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace startuprealclocktest
