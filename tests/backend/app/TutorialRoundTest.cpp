// A brand-new player's first game, headless on the virtual clock against the loopback back end:
// the tutorial's steps follow the lobby, the room's buy-card moment, the called numbers, the
// daubs, the booster meter and the bingo claim, and a second start shows no tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "StartupRig.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/TutorialEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/services/tutorial/TutorialService.h"
#include "bingo/view/room/card/CardView.h"
#include "bingo/view/room/card/CellView.h"
#include "bingo/view/tutorial/Arrow.h"
#include "bingo/view/tutorial/FocusLayer.h"
#include "bingo/view/tutorial/TutorialStep.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/mvc/Injector.h"
#include "platform/render/FrameRenderer.h"
#include "support/TempFolder.h"

namespace {

using bingo::TutorialStep;
using platform::Value;

// Both starts in the test share this fixture's back end and data folder. The back end's database
// lives in memory, so the player made in the first start is still known in the second only because
// `stack` outlives both runs.
class TutorialRoundTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stack.started); }

    // Asks for the mapping before the instance, so a start without a tutorial gives null; the
    // test's last check rests on that.
    static std::shared_ptr<bingo::TutorialService> service(testsupport::AppRun& run) {
        auto injector = run.injector();
        return injector && injector->hasMapping<bingo::TutorialService>() ? injector->getInstance<bingo::TutorialService>()
                                                                         : nullptr;
    }
    // 0 means either no service or no step on screen. It cannot be mistaken for the lobby hint:
    // despite its name, STEP_0_ROOM_ENTER has a value other than 0.
    static int current(testsupport::AppRun& run) {
        auto tutorial = service(run);
        return tutorial && tutorial->currentStep() ? tutorial->currentStep()->type() : 0;
    }
    static void send(testsupport::AppRun& run, const std::shared_ptr<platform::events::Event>& event) {
        run.shell.root()->context()->dispatchEvent(event);
    }
    // The picture goes to the build folder; setting BINGO_SCREENS to any value, even an empty one,
    // adds a copy under docs/screens. The size matches AppRun's default stage of 1024 by 768.
    static void shoot(testsupport::AppRun& run, const std::string& file) {
        platform::render::FrameRenderer renderer(1024, 768);
        renderer.renderFrame(*run.shell.stage(), run.shell.gpuStage(), true);
        renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + file);
        if (std::getenv("BINGO_SCREENS")) renderer.savePng(std::string(BINGO_SOURCE_DIR) + "/docs/screens/" + file);
    }

    testsupport::LoopbackStack stack;
    testsupport::TempFolder data;
};

TEST_F(TutorialRoundTest, FirstRoundIsLedStepByStepAndTheNextStartHasNoTutorial) {
    std::vector<std::string> seen;
    std::vector<std::string> userActions;
    std::string playerId;
    {
        // The block destroys the first run before the second opens the same data folder.
        testsupport::AppRun run(stack.bootupUrl(), data.path());
        run.autoGuest = true;
        // The listener writes through a reference, so `userActions` is declared outside the block
        // and outlives the run.
        run.shell.watch({bingo::TutorialEvent::USER_ACTION, "LoggerEvent.logEvent"}, [&](platform::events::Event& e) {
            auto& event = static_cast<core::GameEvent&>(e);
            if (e.type() == bingo::TutorialEvent::USER_ACTION)
                userActions.push_back(event.eventData()->data().toString());
        });
        run.start();
        ASSERT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
        auto player = run.injector()->getInstance<bingo::BingoPlayer>();
        playerId = player->id();
        ASSERT_EQ(player->xp(), 1) << "a new player";
        // At most 20000 virtual ms, which is 1000 steps of 20 ms.
        ASSERT_TRUE(run.runUntil([&] { return current(run) == TutorialStep::STEP_0_ROOM_ENTER; }, 20000))
            << "the lobby hint";
        auto tutorial = service(run);
        // Kept past its turn on screen, so that it can still be asked whether it was cleaned once
        // the buy-card step has replaced it.
        auto hint = tutorial->currentStep();
        ASSERT_TRUE(hint->focusLayer());
        EXPECT_FALSE(hint->arrow()) << "the arrow comes 2 s later";
        // 110 steps of 20 ms, 200 ms more than the arrow's delay.
        run.run(2200);
        ASSERT_TRUE(hint->arrow());
        shoot(run, "tutorial_lobby_hint.png");

        // Dispatched on the context, not tapped, so it passes through no hit test and a popup over
        // the lobby cannot catch it.
        send(run, std::make_shared<bingo::BingoUIEvent>(bingo::BingoUIEvent::ENTER_ROOM,
                                                        std::make_shared<bingo::EnterRoomEventVO>("room_1_card4")));
        ASSERT_TRUE(run.runUntil([&] { return current(run) == TutorialStep::STEP_1_BUY_CARD; }, 30000))
            << "the buy-card hint";
        EXPECT_TRUE(hint->cleaned());
        shoot(run, "tutorial_buy_card_hint.png");

        // What the buy-card screen sends when the player taps the one-card slot.
        Value buy = Value::object();
        buy.set("cards", 1);
        send(run, std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::BUY_CARD, buy));
        // No time passes between the dispatch and this check, so the hint has to end while the
        // event is being handled.
        EXPECT_EQ(current(run), 0) << "the purchase ends the hint";

        // Daub every called number on the cards, as the player would, until a bingo is claimed.
        std::vector<int> called;
        auto unsub = run.shell.root()->context()->eventDispatcher()->addEventListener(
            core::BingoSFSEvent::NUMBER_DRAW, [&](platform::events::Event& e) {
                called.push_back(static_cast<core::GameEvent&>(e).eventData()->data().get("new_number").toInt());
            });
        bool claimed = false;
        // Index of the next called number to try.
        std::size_t daubed = 0;
        ASSERT_TRUE(run.runUntil(
            [&] {
                auto card = testsupport::AppRun::findOf<bingo::CardView>(run.shell.stage());
                // Numbers drawn before a card is on the stage wait in `called`. With three numbers
                // called and `daubed` at 1, the second and third are tried and it ends at 3; a
                // number the card lacks is counted too, so it is not tried again.
                for (; card && daubed < called.size(); ++daubed) {
                    if (auto cell = card->getCellByValue(called[daubed]))
                        cell->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
                }
                // `claimed` takes the click's result: while the button is not found it stays false
                // and the next step tries again.
                if (current(run) == TutorialStep::STEP_5_BINGO && !claimed && card) {
                    claimed = run.click("bingoBtn", card);
                }
                // 0 alone would not do, since it also shows whenever no hint is up before the
                // claim.
                return claimed && current(run) == 0;
            },
            200000))
            << "steps so far: " << [&] {
                   std::string list;
                   for (int id : service(run)->startedSteps()) list += std::to_string(id) + " ";
                   return list;
               }();
        // `called` is declared after `run` and so destroyed before it; the listener holding a
        // reference to it has to go first.
        run.shell.root()->context()->eventDispatcher()->removeEventListener(unsub);

        const auto& started = service(run)->startedSteps();
        const std::vector<int> opening{TutorialStep::STEP_0_ROOM_ENTER, TutorialStep::STEP_1_BUY_CARD,
                                       TutorialStep::STEP_2_NUMBER_CALLING};
        // Also guards the next check, where std::equal reads three entries of `started` without
        // knowing its end.
        ASSERT_GE(started.size(), 4u);
        EXPECT_TRUE(std::equal(opening.begin(), opening.end(), started.begin()));
        EXPECT_NE(std::find(started.begin(), started.end(), TutorialStep::STEP_3_FURTHER_DAUBS), started.end())
            << "further daubs follow the next numbers";
        EXPECT_EQ(started.back(), TutorialStep::STEP_5_BINGO);
        EXPECT_NE(std::find(userActions.begin(), userActions.end(), "actionDaub"), userActions.end());
        EXPECT_EQ(userActions.back(), "actionBingo");
        run.run(5000);
    }
    testsupport::AppRun again(stack.bootupUrl(), data.path());
    // With `autoGuest` off by default as well, nothing is tapped in this start: the first screen
    // has to come from what the data folder and the back end kept.
    again.autoConsent = false;
    again.start();
    ASSERT_TRUE(again.runUntil([&] { return again.shell.firstScreenShown(); }));
    again.run(3000);
    // Ties the missing tutorial to the same player; a fresh guest would have another id.
    EXPECT_EQ(again.injector()->getInstance<bingo::BingoPlayer>()->id(), playerId);
    EXPECT_FALSE(service(again)) << "no tutorial once the first round is played";
}

}  // namespace
