// The device root started on the virtual clock with no back end behind its boot-up address: its
// environment, its loading bar, its host notices and its reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/device/events/AirNativeEvent.h"
#include "bingo/device/services/PreloaderHandler.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/root/BingoContext.h"
#include "bingo/root/BingoEnvironment.h"
#include "bingo/root/BingoMirloAIR.h"
#include "bingo/root/BingoMirlo_Android.h"
#include "bingo/root/DesktopShell.h"
#include "bingo/support/RootSettings.h"
#include "core/GameEnvironment.h"
#include "core/utils/HttpLoads.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/gpu/Stage.h"
#include "platform/host/Host.h"
#include "platform/host/VirtualClock.h"
#include "platform/mvc/Injector.h"
#include "platform/net/HttpClient.h"
#include "support/TempFolder.h"

namespace bingo {
namespace {

using platform::Value;

// A build whose root parameters name a language that needs encoding in a query.
class LanguageRoot : public BingoMirlo_Android {
protected:
    // Keeps the build's own parameters and replaces only the language. Left raw, the "&" in this
    // value would end it early and add a parameter "x" to the query.
    Value buildRootParams() const override {
        Value params = BingoMirlo_Android::buildRootParams();
        params.set("lang", "pt BR&x=1");
        return params;
    }
};

class DeviceRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink is global and captures this fixture, so TearDown must clear it: "lines" is
        // destroyed before the data folder and the host, and a line logged while those go down
        // would reach a dead vector.
        core::Log::setDebugOutput([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { core::Log::setDebugOutput(nullptr); }

    // Nothing listens at this address, so start-up waits on its boot-up request.
    std::unique_ptr<DesktopShell> started(const std::string& dataDir) {
        // The shell works on the fixture's host. Tests hold it in a local variable, so it is gone
        // before the host is.
        auto shell = std::make_unique<DesktopShell>(
            host, DesktopShell::Options{1024, 768, "http://127.0.0.1:9/bootup", dataDir, ""});
        shell->start();
        host.turn();
        return shell;
    }
    // Reads the text the player would see, going from the clip mapped as "splashScreenProgress" to
    // its "progressBar" and that bar's "txt". It needs a started shell, since the clip comes from
    // the root's context.
    static std::string barText(const DesktopShell& shell) {
        auto injector = shell.root()->context()->getInjector();
        auto clip = injector->getInstance<platform::display::Sprite>("splashScreenProgress");
        auto bar =
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(clip->getChildByName("progressBar"));
        return std::dynamic_pointer_cast<platform::display::TextField>(bar->getChildByName("txt"))->text();
    }
    // Matches any part of a line, so a prefix put before the message does not matter.
    bool logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    testing::RootSettings rootSettings;  // put back after the host and the data folder are gone
    platform::host::Host host{std::make_unique<platform::host::VirtualClock>()};
    testsupport::TempFolder data;
    std::vector<std::string> lines;
};

// The address is compared as one whole string, so a parameter added, dropped or moved fails here.
TEST_F(DeviceRootTest, TheBootUpQueryNamesTheBuildInOrder) {
    auto shell = started(data.path().string());
    EXPECT_EQ(core::GameEnvironment::current()->getString(BingoEnvironment::KEY_APP_PARAMS_PATH).toString(),
              "http://127.0.0.1:9/bootup?device=android&reso=2048&build=17.0&device_version=1&lang=EN");
    EXPECT_TRUE(core::GameEnvironment::current()->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD));
    ASSERT_TRUE(shell->root()->context());
    EXPECT_TRUE(shell->root()->context()->getInjector()->hasMapping<Value>("DeviceUID"));
}

// Off a device there are no identifiers, but the record carries what the desktop knows of itself;
// without a device id the guest identity stays the install's own.
TEST_F(DeviceRootTest, TheDeviceRecordOffADeviceIsFilledByTheDesktop) {
    auto shell = started(data.path().string());
    auto record = shell->root()->context()->getInjector()->getInstance<Value>("DeviceUID");
    ASSERT_TRUE(record && record->isObject());
    // These stay empty strings rather than made-up values, since a device id would change the
    // guest identity.
    for (const char* key : {"udid", "imei", "macId", "androidId"})
        EXPECT_EQ(record->get(key).toString(), "") << key;
    EXPECT_EQ(record->get("type").toString(), "Tab") << "a desktop screen is above 7 inches";
    EXPECT_EQ(record->get("manu").toString(), "Desktop");
    // rfind with position 0 gives 0 only when the text starts with "Linux ". That prefix is six
    // characters long, so the size check below asks for at least one character of release after
    // it.
    EXPECT_EQ(record->get("osver").toString().rfind("Linux ", 0), 0u) << record->get("osver").toString();
    EXPECT_GT(record->get("osver").toString().size(), 6u) << "with the system's release";
    EXPECT_FALSE(record->get("deviceName").toString().empty());
}

// In the expected address the space becomes %20, "&" becomes %26 and "=" becomes %3D, so the whole
// value stays inside "lang".
TEST_F(DeviceRootTest, TheBootUpQueryValuesAreEncoded) {
    // The shell is not started here; the test puts its own root on the stage by hand, so the
    // language comes from LanguageRoot.
    DesktopShell shell(host, {1024, 768, "http://127.0.0.1:9/bootup", data.path().string(), ""});
    auto root = std::make_shared<LanguageRoot>();
    shell.stage()->addChild(root);
    host.turn();
    EXPECT_EQ(core::GameEnvironment::current()->getString(BingoEnvironment::KEY_APP_PARAMS_PATH).toString(),
              "http://127.0.0.1:9/bootup?device=android&reso=2048&build=17.0&device_version=1&lang=pt%20BR%26x%3D1");
    // Takes the root off the stage so that the local pointer, which goes before the shell, does
    // not leave the stage holding it.
    shell.stage()->removeChild(root);
}

// The steps add up to a total that ends at 50, and the bar shows twice that total as a percentage:
// 10 gives 20%, 35 gives 70%, 45 gives 90%. Before any step it reads 5%.
TEST_F(DeviceRootTest, TheLoadingBarFollowsTheStepsAndStopsAtTheEnd) {
    auto shell = started(data.path().string());
    auto bus = shell->root()->context()->eventDispatcher();
    int completes = 0;
    bus->addEventListener(PreloaderHandler::INIT_COMPLETE, [&](platform::events::Event&) { ++completes; });
    EXPECT_EQ(barText(*shell), "5% Loaded");
    struct Step {
        int percent;
        const char* shown;
        int sum;
    };
    // The sixth step would make 55 and is cut to 50. Reaching the end sends INIT_COMPLETE and
    // leaves the text at 90%, so 100% is not shown. The seventh step arrives at a full total and
    // must change nothing, neither the sum nor the count of completions.
    const Step steps[] = {{10, "20% Loaded", 10}, {10, "40% Loaded", 20}, {10, "60% Loaded", 30}, {5, "70% Loaded", 35},
                          {10, "90% Loaded", 45}, {10, "90% Loaded", 50}, {10, "90% Loaded", 50}};
    for (const Step& s : steps) {
        Value data = Value::object();
        data.set("percent", s.percent);
        data.set("message", "step");
        bus->dispatchEvent(std::make_shared<PreloaderEvent>(PreloaderEvent::PROGRESS, data));
        EXPECT_EQ(barText(*shell), s.shown) << s.sum;
        EXPECT_EQ(shell->root()->preloaderProgress(), s.sum);
    }
    EXPECT_EQ(completes, 1) << "the bar is told once that start-up has loaded";
}

// One step of 75 from zero is cut to 50 and completes start-up right away. The text keeps its
// starting 5% because the step that reaches the end does not redraw it. The step carries no
// message, so a message is not required.
TEST_F(DeviceRootTest, AStepPastTheEndIsCutAndEndsTheBarAtOnce) {
    auto shell = started(data.path().string());
    auto bus = shell->root()->context()->eventDispatcher();
    int completes = 0;
    bus->addEventListener(PreloaderHandler::INIT_COMPLETE, [&](platform::events::Event&) { ++completes; });
    Value data = Value::object();
    data.set("percent", 75);
    bus->dispatchEvent(std::make_shared<PreloaderEvent>(PreloaderEvent::PROGRESS, data));
    EXPECT_EQ(shell->root()->preloaderProgress(), 50);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(barText(*shell), "5% Loaded");
}

// The game sets its rates on the stage (24 at start, 50 while the lobby's ring turns); the host
// ticks the frames at whatever the stage says.
TEST_F(DeviceRootTest, TheHostTicksFramesAtTheStagesRate) {
    auto shell = started(data.path().string());
    // The sprite is not added to the stage; it can count because ENTER_FRAME is heard off the
    // display list as well.
    auto counter = std::make_shared<platform::display::Sprite>();
    int frames = 0;
    counter->addEventListener(platform::display::DisplayEvent::ENTER_FRAME,
                              [&](platform::events::Event&) { ++frames; });
    // Each call counts from zero over one virtual second. A frame at 24 per second lasts about
    // 41.7 ms and does not divide the second evenly, so the checks allow one frame either way.
    auto framesInASecond = [&] {
        frames = 0;
        host.advance(1000);
        return frames;
    };
    EXPECT_EQ(shell->stage()->frameRate(), 24);
    EXPECT_NEAR(framesInASecond(), 24, 1);
    shell->stage()->setFrameRate(50);
    EXPECT_NEAR(framesInASecond(), 50, 1);
    // Going back down shows that the host follows the stage at each change and does not just keep
    // the highest rate.
    shell->stage()->setFrameRate(24);
    EXPECT_NEAR(framesInASecond(), 24, 1);
}

// The app goes on after a fatal fault of the GPU layer; the report carries the platform's text,
// and the whole log goes up as well when no rendering context is left.
TEST_F(DeviceRootTest, AFatalGpuErrorIsReportedAndALostContextSendsTheWholeLog) {
    // The endpoints are static and shared with other tests, so they are copied here and put back
    // below. Nothing in between may leave the test early, which is why no ASSERT stands there.
    const auto endpoints = BingoMirloAIR::endpoints;
    BingoMirloAIR::endpoints.fullLogUrl = "http://127.0.0.1:9/full-log";
    auto shell = started(data.path().string());
    auto& http = core::HttpLoads::httpClient();
    // Only differences between counts are compared, so the boot-up request that is already waiting
    // does not matter. If an ordinary report adds n requests, the lost context must add n + 1.
    const auto before = http.pending();
    shell->gpuStage()->reportFatalError("shader refused");
    const auto afterOther = http.pending();
    // The lost context is told from other faults by the NO_CONTEXT text, here at the front of the
    // message with the platform's detail after it.
    shell->gpuStage()->reportFatalError(std::string(platform::gpu::Stage::NO_CONTEXT) + ": window surface gone");
    const auto afterLost = http.pending();
    BingoMirloAIR::endpoints = endpoints;
    EXPECT_TRUE(logged("GPU layer fatal error: shader refused"));
    EXPECT_TRUE(logged("GPU layer fatal error: No rendering context is available: window surface gone"));
    EXPECT_EQ(afterLost - afterOther, afterOther - before + 1) << "one upload more: the whole log";
    EXPECT_TRUE(shell->root()->context()) << "the app goes on";
}

TEST_F(DeviceRootTest, ALocalStoreThatCannotBeWrittenIsReported) {
    // /dev/null is not a folder, so nothing can be created below it, whatever rights the test runs
    // with.
    auto shell = started("/dev/null/no-folder");
    EXPECT_TRUE(logged("Failed to write the local store radudarove"));
}

// A press counts once until handleKeyUp ends it, so a held key that repeats does not send a notice
// for each repeat.
TEST_F(DeviceRootTest, OneBackNoticePerPressAndNoneFromATextField) {
    auto shell = started(data.path().string());
    int backs = 0;
    shell->root()->context()->eventDispatcher()->addEventListener(AirNativeEvent::BACK_KEY_CLICK,
                                                                  [&](platform::events::Event&) { ++backs; });
    auto& root = *shell->root();
    root.handleKeyPress(BingoMirloAIR::KEY_BACK);
    root.handleKeyPress(BingoMirloAIR::KEY_BACK);
    EXPECT_EQ(backs, 1) << "held down, one notice";
    // The release has to come first: without it the next press would be ignored as still held, and
    // the text-field flag would not be tested.
    root.handleKeyUp();
    root.handleKeyPress(BingoMirloAIR::KEY_BACK, true);
    root.handleKeyUp();
    EXPECT_EQ(backs, 1) << "typing in a text field is no back press";
    root.handleKeyPress(BingoMirloAIR::KEY_BACKSPACE);
    root.handleKeyUp();
    EXPECT_EQ(backs, 2) << "off a device the backspace key is the back key";
    // An ordinary key sends nothing, so the count stays at 2.
    root.handleKeyPress('a');
    root.handleKeyUp();
    EXPECT_EQ(backs, 2);
}

TEST_F(DeviceRootTest, AnInvocationKeepsOnlyARealLaunchLink) {
    auto shell = started(data.path().string());
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::string> link;
    };
    // No argument, an empty one and the word "null" all count as no link. In the last case only
    // the first argument is taken and "more" is ignored.
    const Case cases[] = {{{}, std::nullopt},
                          {{""}, std::nullopt},
                          {{"null"}, std::nullopt},
                          {{"https://apps.example/x?rwd=1", "more"}, "https://apps.example/x?rwd=1"}};
    int invokes = 0;
    shell->root()->context()->eventDispatcher()->addEventListener(AirNativeEvent::APP_INVOKE,
                                                                  [&](platform::events::Event&) { ++invokes; });
    auto memory = AppMemory::of(shell->root()->context()->injector());
    for (const Case& c : cases) {
        // A leftover link is planted before each case, so the first three prove that an invocation
        // without a link clears the old one instead of leaving it.
        memory->launchLink = "stale";
        shell->root()->onAppInvoke("launch", c.arguments);
        EXPECT_EQ(memory->launchLink, c.link);
    }
    // The event goes out for each of the four invocations, with or without a link.
    EXPECT_EQ(invokes, 4);
}

}  // namespace
}  // namespace bingo
