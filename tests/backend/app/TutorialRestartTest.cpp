// A brand-new player plays the tutorial's round to its summary in the whole app, headless on the
// virtual clock against the loopback back end: the keys a new player is given open the round's
// chest; the app then stops and starts again on the same data folder and back end, and the
// tutorial does not come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "StartupRig.h"
#include "TutorialProbe.h"
#include "backend/PlayerStore.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/hud/HUDLeftView.h"
#include "bingo/view/hud/HUDView.h"
#include "bingo/view/popups/ChestAnim.h"
#include "bingo/view/popups/PopupGameSummary.h"
#include "bingo/view/room/buycard/BuyCardView.h"
#include "bingo/view/room/card/CellView.h"
#include "bingo/view/tutorial/FocusLayer.h"
#include "bingo/view/tutorial/MsgBody.h"
#include "bingo/view/tutorial/TutStep_0_EnterRoom.h"
#include "bingo/view/tutorial/TutStep_1_BuyCard.h"
#include "bingo/view/tutorial/TutStep_8_BuyCard2.h"
#include "bingo/view/tutorial/TutStep_9_GameSummary.h"
#include "bingo/view/tutorial/TutorialStep.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/data/LocalSavedData.h"
#include "core/services/popup/PopupController.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/mvc/Injector.h"
#include "platform/render/FrameRenderer.h"
#include "support/TempFolder.h"

namespace {

using testsupport::tutorialService;
using testsupport::tutorialStep;

using bingo::TutorialStep;
using platform::display::DisplayObjectContainer;
using platform::display::DisplayObjectPtr;

class TutorialRestartTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stack.started); }

    template <typename T>
    static void collect(const DisplayObjectPtr& from, std::vector<std::shared_ptr<T>>& into) {
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(from);
        if (!container || !container->visible()) return;
        for (std::size_t i = 0; i < container->numChildren(); ++i) {
            auto child = container->getChildAt(i);
            if (auto hit = std::dynamic_pointer_cast<T>(child)) into.push_back(hit);
            collect(child, into);
        }
    }
    template <typename T>
    static std::vector<std::shared_ptr<T>> all(testsupport::AppRun& run) {
        std::vector<std::shared_ptr<T>> found;
        collect(run.shell.stage(), found);
        return found;
    }

    static std::shared_ptr<bingo::RoomModel> room(testsupport::AppRun& run) {
        auto injector = run.injector();
        return injector && injector->hasMapping<bingo::RoomModel>() ? injector->getInstance<bingo::RoomModel>()
                                                                    : nullptr;
    }
    static void enterClassicRoom(testsupport::AppRun& run) {
        run.shell.root()->context()->dispatchEvent(std::make_shared<bingo::BingoUIEvent>(
            bingo::BingoUIEvent::ENTER_ROOM, std::make_shared<bingo::EnterRoomEventVO>("room_1_card4")));
    }
    // As a player does before going on: every popup in front of the lobby closed, or its bonus
    // claimed where it has no close button.
    static bool popupsClosed(testsupport::AppRun& run) {
        auto popups = run.injector()->getInstance<core::PopupController>();
        if (!popups) return true;
        const auto open = popups->activePopups();
        for (const auto& popup : open)
            if (!run.click("closeBtn", popup)) run.click("claimBtn", popup);
        return open.empty();
    }
    static std::string openPopups(testsupport::AppRun& run) {
        std::string names;
        if (auto popups = run.injector()->getInstance<core::PopupController>())
            for (const auto& popup : popups->activePopups())
                names += std::string(typeid(*popup).name()) + " ";
        return names;
    }
    // The experience and the keys the back end has recorded for the player signed in on the client.
    std::optional<backend::Player> recorded(testsupport::AppRun& run) {
        auto player = run.injector()->getInstance<bingo::BingoPlayer>();
        return stack.http->players().find(std::stoll(player->id()));
    }
    std::int64_t recordedXp(testsupport::AppRun& run) {
        auto stored = recorded(run);
        return stored ? stored->xp : -1;
    }
    // The offer of keys that follows a summary whose chests the player could not open.
    static bool keysOffered(testsupport::AppRun& run) {
        auto popups = run.injector()->getInstance<core::PopupController>();
        if (!popups) return false;
        for (const auto& popup : popups->activePopups()) {
            auto vo = std::dynamic_pointer_cast<bingo::PopupVOGeneric>(popup->vo());
            if (std::dynamic_pointer_cast<bingo::PopupGeneric>(popup) && vo && vo->title == "NO KEYS!") return true;
        }
        return false;
    }

    // A player's taps: every called number on the cards, and the bingo button once the first card
    // holds a bingo.
    void play(testsupport::AppRun& run) {
        auto model = room(run);
        if (!model) return;
        for (const auto& cell : all<bingo::CellView>(run)) {
            if (cell->value() > 0 && cell->daubState() == bingo::CellView::DAUB_TYPE_UNDAUBD &&
                model->hasNumberCalled(cell->value()))
                cell->dispatchEvent(
                    std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
        }
        if (!claimed && !model->cards().empty() && model->cards().front() && model->cards().front()->hasABingo())
            claimed = run.click("bingoBtn");
    }
    static void shoot(testsupport::AppRun& run, const std::string& file) {
        platform::render::FrameRenderer renderer(1024, 768);
        renderer.renderFrame(*run.shell.stage(), run.shell.gpuStage(), true);
        renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + file);
        if (std::getenv("BINGO_SCREENS")) renderer.savePng(std::string(BINGO_SOURCE_DIR) + "/docs/screens/" + file);
    }
    // What lies on top at the target's centre, for a failed press: names up to the stage.
    static std::string onTop(testsupport::AppRun& run, const DisplayObjectPtr& target) {
        const auto box = target->getBounds(run.shell.stage().get());
        std::string chain;
        for (auto* o = run.shell.stage()->objectUnderPoint(box.x + box.width / 2, box.y + box.height / 2); o;
             o = o->parent())
            chain += std::string(typeid(*o).name()) + ":" + o->name() + " < ";
        return chain;
    }
    static std::shared_ptr<bingo::PopupGameSummary> summary(testsupport::AppRun& run) {
        auto popup = testsupport::AppRun::findOf<bingo::PopupGameSummary>(run.shell.stage());
        return popup && testsupport::AppRun::find(popup, "continueBtn") ? popup : nullptr;
    }

    // A new player goes through the tutorial's hints into the room and plays its round up to the
    // round's summary; with `withoutKeys` the keys a new player is given are taken back first.
    void playFirstRound(testsupport::AppRun& run, bool withoutKeys = false) {
        ASSERT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
        ASSERT_EQ(recordedXp(run), 1) << "a new player";
        auto player = run.injector()->getInstance<bingo::BingoPlayer>();
        ASSERT_EQ(player->keys(), backend::PlayerStore::kStartKeys) << "with the keys a new player is given";
        if (withoutKeys) {
            backend::PlayerStore::Delta none;
            none.keys = -player->keys();
            ASSERT_TRUE(stack.http->players().addProgress(std::stoll(player->id()), none));
            run.shell.root()->context()->dispatchEvent(std::make_shared<bingo::PlayerStatChangeEvent>(
                bingo::PlayerStatChangeEvent::TYPE_KEYS, -player->keys()));
            ASSERT_EQ(player->keys(), 0);
        }
        ASSERT_TRUE(run.runUntil([&] { return tutorialStep(run) == TutorialStep::STEP_0_ROOM_ENTER; }, 20000));
        ASSERT_TRUE(run.runUntil([&] { return popupsClosed(run); }, 20000)) << openPopups(run);
        enterClassicRoom(run);
        ASSERT_TRUE(run.runUntil([&] { return tutorialStep(run) == TutorialStep::STEP_1_BUY_CARD; }, 60000))
            << "the buy-card hint on the room's buy-card screen";
        auto screen = testsupport::AppRun::findOf<bingo::BuyCardView>(run.shell.stage());
        ASSERT_TRUE(screen);
        // An offer may still come up over the screen: the player closes it and taps again.
        ASSERT_TRUE(run.runUntil([&] { return popupsClosed(run) && run.press(screen->cardSlot(1)); }, 20000))
            << "the hint's hole lets the tap through to the one-card slot; on top: " << onTop(run, screen->cardSlot(1));

        ASSERT_TRUE(run.runUntil(
            [&] {
                play(run);
                return summary(run) != nullptr;
            },
            600000))
            << "the round reaches its summary";
    }
    // The next buy-card screen's HUD shows the Lobby button.
    static void expectLobbyButton(testsupport::AppRun& run) {
        ASSERT_TRUE(run.runUntil(
            [&] {
                popupsClosed(run);
                return testsupport::AppRun::findOf<bingo::BuyCardView>(run.shell.stage()) != nullptr;
            },
            60000))
            << "the next buy-card screen";
        auto hud = run.injector()->getInstance<bingo::HUDView>();
        ASSERT_TRUE(hud && hud->left());
        auto home = hud->left()->getIcon(bingo::HUDLeftView::ICON_HOME);
        ASSERT_TRUE(home) << "the Lobby button";
        EXPECT_TRUE(home->visible() && home->stage());
    }

    testsupport::LoopbackStack stack;
    testsupport::TempFolder data;
    bool claimed = false;
};

TEST_F(TutorialRestartTest, TheFirstRoundEndsTheTutorialForTheNextStart) {
    std::int64_t xpAfterRound = 0;
    {
        testsupport::AppRun run(stack.bootupUrl(), data.path());
        run.autoGuest = true;
        run.start();
        playFirstRound(run);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(claimed);
        const auto& started = tutorialService(run)->startedSteps();
        std::string list;
        for (int id : started)
            list += std::to_string(id) + " ";
        ASSERT_GE(started.size(), 5u) << list;
        EXPECT_EQ(std::vector<int>(started.begin(), started.begin() + 5), (std::vector<int>{2, 3, 4, 9, 5})) << list;
        EXPECT_NE(std::find(started.begin(), started.end(), TutorialStep::STEP_5_BINGO), started.end()) << list;
        EXPECT_TRUE(bingo::AppMemory::of(run.injector())->tutorial.gameSummaryDone);

        ASSERT_TRUE(run.runUntil([&] { return recordedXp(run) > 1; }, 30000)) << "the back end booked the round";
        run.run(4000);
        shoot(run, "tutorial_first_summary.png");
        xpAfterRound = recordedXp(run);
        auto store = run.injector()->getInstance<core::LocalSavedData>();
        EXPECT_EQ(store->data().get(core::LocalSavedData::KEY_SHOW_BUY_CARD_1).toInt(), 1)
            << "the local mark of the first buy";

        // The round's experience is booked: the next buy-card screen has the Lobby button again.
        auto popup = summary(run);
        ASSERT_TRUE(popup);
        ASSERT_TRUE(run.runUntil([&] { return popup->continueEnabled(); }, 30000));
        run.click("continueBtn", popup);
        expectLobbyButton(run);
        if (HasFatalFailure()) return;
    }

    claimed = false;
    testsupport::AppRun again(stack.bootupUrl(), data.path());
    again.autoGuest = true;
    again.start();
    ASSERT_TRUE(again.runUntil([&] { return again.shell.firstScreenShown(); }));
    auto player = again.injector()->getInstance<bingo::BingoPlayer>();
    EXPECT_EQ(player->xp(), xpAfterRound) << "the same player, with the round's experience";
    EXPECT_EQ(again.injector()
                  ->getInstance<core::LocalSavedData>()
                  ->data()
                  .get(core::LocalSavedData::KEY_SHOW_BUY_CARD_1)
                  .toInt(),
              1)
        << "the local marks were kept";
    again.run(5000);
    ASSERT_TRUE(again.runUntil([&] { return popupsClosed(again); }, 20000)) << openPopups(again);
    EXPECT_FALSE(tutorialService(again)) << "no tutorial service for a player past the first round";
    EXPECT_TRUE(all<bingo::TutorialStep>(again).empty()) << "no lobby hint";

    enterClassicRoom(again);
    ASSERT_TRUE(again.runUntil(
        [&] { return testsupport::AppRun::findOf<bingo::BuyCardView>(again.shell.stage()) != nullptr; }, 60000));
    // Past the delay after which the first buy-card hint would come back.
    again.run(20000);
    EXPECT_TRUE(all<bingo::TutStep_0_EnterRoom>(again).empty());
    EXPECT_TRUE(all<bingo::TutStep_1_BuyCard>(again).empty()) << "no one-card hint in the next round";
    // The second game's own hint, on the two-card slot, is what a level-1 player gets instead.
    const auto steps = all<bingo::TutorialStep>(again);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<bingo::TutStep_8_BuyCard2>(steps.front()));
}

// The tutorial's round wins a chest: the keys a new player is given open it on the summary,
// under the hint on keys, and no offer to buy keys follows.
TEST_F(TutorialRestartTest, TheNewPlayersKeysOpenTheTutorialsChest) {
    testsupport::AppRun run(stack.bootupUrl(), data.path());
    run.autoGuest = true;
    run.start();
    playFirstRound(run);
    if (HasFatalFailure()) return;
    auto popup = summary(run);
    ASSERT_TRUE(popup);
    const int chests = popup->totalChests();
    ASSERT_GT(chests, 0) << "the round won the card's chest";
    const auto hints = all<bingo::TutStep_9_GameSummary>(run);
    ASSERT_EQ(hints.size(), 1u) << "the hint on keys over the chest";
    auto text = std::dynamic_pointer_cast<platform::display::TextField>(
        testsupport::AppRun::find(hints.front()->message()->box(), "txt"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Keys unlock the chests you find on the cards");

    // The hint comes to frame the chest where the popup shows it, shut.
    auto focus = hints.front()->focusLayer();
    double off = 0;
    const auto framed = [&] {
        if (popup->chestsOnShow().empty() || popup->chestsOnShow().front()->opened()) return false;
        const auto chest = popup->chestsOnShow().front()->shownBounds(run.shell.stage().get());
        const auto a = focus->localToGlobal({focus->holeX(), focus->holeY()});
        const auto b =
            focus->localToGlobal({focus->holeX() + focus->holeWidth(), focus->holeY() + focus->holeHeight()});
        off = std::max({std::abs(a.x - chest.x), std::abs(a.y - chest.y), std::abs(b.x - chest.x - chest.width),
                        std::abs(b.y - chest.y - chest.height)});
        return off < 2;
    };
    EXPECT_TRUE(run.runUntil(framed, 30000)) << "the hole stays " << off << " px off the chest";
    ASSERT_TRUE(run.runUntil([&] { return popup->continueEnabled(); }, 30000)) << "the chest opened";
    ASSERT_FALSE(popup->chestsOnShow().empty());
    for (const auto& chest : popup->chestsOnShow())
        EXPECT_TRUE(chest->opened());
    auto player = run.injector()->getInstance<bingo::BingoPlayer>();
    EXPECT_EQ(player->keys(), backend::PlayerStore::kStartKeys - chests) << "a key a chest";
    ASSERT_TRUE(run.runUntil([&] { return recorded(run)->keys == player->keys(); }, 30000))
        << "the back end spent the same keys: " << recorded(run)->keys;
    // The chest's animation has ended.
    run.run(2000);
    shoot(run, "tutorial_first_chest.png");

    // A tap anywhere ends the hint; CONTINUE goes on past the room's collection to the next
    // buy-card screen, and no offer of keys comes on the way.
    hints.front()->focusLayer()->dispatchEvent(
        std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    EXPECT_TRUE(hints.front()->cleaned());
    ASSERT_TRUE(run.click("continueBtn", popup));
    bool offered = false;
    ASSERT_TRUE(run.runUntil(
        [&] {
            offered = offered || keysOffered(run);
            return popupsClosed(run) && testsupport::AppRun::findOf<bingo::BuyCardView>(run.shell.stage());
        },
        60000))
        << "the summary's popups end: " << openPopups(run);
    run.run(3000);
    EXPECT_FALSE(offered || keysOffered(run)) << "no offer of keys";
}

// CONTINUE pressed as soon as the summary lets it, before its counting has reached the experience:
// without a key to open the round's chest, it is pressable from the start.
TEST_F(TutorialRestartTest, ContinuePressedBeforeTheCountingStillBringsBackTheLobbyButton) {
    testsupport::AppRun run(stack.bootupUrl(), data.path());
    run.autoGuest = true;
    run.start();
    playFirstRound(run, true);
    if (HasFatalFailure()) return;
    auto popup = summary(run);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(run.runUntil([&] { return popup->continueEnabled(); }, 30000));
    auto player = run.injector()->getInstance<bingo::BingoPlayer>();
    ASSERT_EQ(player->xp(), 1) << "the round's experience is not counted yet";
    ASSERT_TRUE(run.click("continueBtn", popup));
    EXPECT_GT(player->xp(), 1) << "the round's experience is on the player";
    expectLobbyButton(run);
}

}  // namespace
