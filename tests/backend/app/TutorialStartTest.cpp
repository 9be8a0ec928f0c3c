// A brand-new player's start, headless on the virtual clock against the loopback back end: the
// tutorial service runs and lays its lobby hint over the live lobby.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "StartupRig.h"
#include "TutorialProbe.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/services/tutorial/TutorialService.h"
#include "bingo/view/lobby/LobbySubMenuGpuView.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/tutorial/TutorialStep.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/services/popup/PopupController.h"
#include "platform/mvc/Injector.h"
#include "platform/render/FrameRenderer.h"
#include "support/TempFolder.h"

namespace {

using testsupport::tutorialService;
using testsupport::tutorialStep;

using bingo::TutorialStep;

class TutorialStartTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp() keeps gtest from running the test body, so no app is started
    // against a back end that is not up.
    void SetUp() override { ASSERT_TRUE(stack.started); }

    static void send(testsupport::AppRun& run, const std::shared_ptr<platform::events::Event>& event) {
        run.shell.root()->context()->dispatchEvent(event);
    }
    static void shoot(testsupport::AppRun& run, const std::string& file) {
        platform::render::FrameRenderer renderer(1024, 768);
        renderer.renderFrame(*run.shell.stage(), run.shell.gpuStage(), true);
        renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + file);
        // The copy in the source tree is written just when BINGO_SCREENS is set in the
        // environment; an ordinary run leaves its pictures in the build folder.
        if (std::getenv("BINGO_SCREENS")) renderer.savePng(std::string(BINGO_SOURCE_DIR) + "/docs/screens/" + file);
    }

    testsupport::LoopbackStack stack;
    testsupport::TempFolder data;
};

TEST_F(TutorialStartTest, NewPlayerGetsTheLobbyHintOverTheLiveLobby) {
    testsupport::AppRun run(stack.bootupUrl(), data.path());
    run.autoGuest = true;
    run.start();
    ASSERT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
    auto player = run.injector()->getInstance<bingo::BingoPlayer>();
    ASSERT_EQ(player->xp(), 1) << "a new player";
    ASSERT_TRUE(run.runUntil([&] { return tutorialStep(run) == TutorialStep::STEP_0_ROOM_ENTER; }, 20000))
        << "the lobby hint, once the lobby is ready";
    // The step is kept in a local because the same object is asked for cleaned() at the end, when
    // the service already reports step 0.
    auto hint = tutorialService(run)->currentStep();
    ASSERT_TRUE(hint->focusLayer());
    EXPECT_TRUE(hint->contextDispatcher()) << "the step's mediator gave it the bus";
    EXPECT_FALSE(hint->arrow()) << "the arrow comes 2 s later";
    // The missing arrow had to be checked before this line, as no time passes on the virtual clock
    // between the two. 2200 ms goes 200 ms past the arrow's 2 s.
    run.run(2200);
    ASSERT_TRUE(hint->arrow());
    shoot(run, "tutorial_lobby_hint.png");

    // The sale offer that a lobby brings comes 2 s after it is built: none for a new player,
    // whose first lobby is the hint's.
    run.run(3000);
    // 2200 + 3000 ms have gone by since the hint came up, well past the offer's 2 s. The queue is
    // looked at too, since a popup waiting its turn would not show among the active ones.
    auto popups = run.injector()->getInstance<core::PopupController>();
    EXPECT_TRUE(popups->activePopups().empty());
    EXPECT_TRUE(popups->queue().empty());
    shoot(run, "first_lobby_new_player.png");

    // The ring turns under the hint when dragged, and so it does from its arrows.
    auto lobby = run.injector()->getInstance<bingo::LobbyView>();
    std::shared_ptr<bingo::LobbySubMenuGpuView> carousel;
    // A slot in the list may be null, and a visible tab of another kind makes the cast give null,
    // which the assertion below catches.
    for (const auto& tab : lobby->subTypes())
        if (tab && tab->visible()) carousel = std::dynamic_pointer_cast<bingo::LobbySubMenuGpuView>(tab);
    ASSERT_TRUE(carousel);
    // The index is compared with where the ring stood, so the test does not depend on which room
    // comes first.
    const int before = carousel->currentIndex();
    EXPECT_TRUE(run.press(carousel->rightArrow())) << "nothing of the hint lies over the arrow";
    EXPECT_NE(carousel->currentIndex(), before);
    EXPECT_TRUE(run.press(carousel->leftArrow()));
    EXPECT_EQ(carousel->currentIndex(), before);
    run.run(400);
    // No time is run between this dispatch and the checks below, so the step has to clean up while
    // the event is being handled.
    send(run, std::make_shared<bingo::BingoUIEvent>(bingo::BingoUIEvent::ENTER_ROOM,
                                                    std::make_shared<bingo::EnterRoomEventVO>("room_1_card4")));
    EXPECT_TRUE(hint->cleaned()) << "entering a room ends the hint";
    EXPECT_EQ(tutorialStep(run), 0);
}

}  // namespace
