// A new player's session in the whole app, headless on the virtual clock against the loopback
// back end, with the store build's analytics routing on: round after round, the commands still
// held by the command map stay as many as after the second round. A command or event kept past
// its end would add to the count with every round.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "StartupRig.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/root/BingoAirSettings.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/popups/PopupGameSummary.h"
#include "bingo/view/room/buycard/BuyCardView.h"
#include "bingo/view/room/card/CellView.h"
#include "bingo/view/tutorial/FocusLayer.h"
#include "bingo/view/tutorial/TutStep_9_GameSummary.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/services/popup/PopupController.h"
#include "platform/display/MouseEvent.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"
#include "support/TempFolder.h"

namespace {

using platform::display::DisplayObjectContainer;
using platform::display::DisplayObjectPtr;
using testsupport::AppRun;

class SessionCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stack.started); }

    static void cells(const DisplayObjectPtr& from, std::vector<std::shared_ptr<bingo::CellView>>& into) {
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(from);
        if (!container || !container->visible()) return;
        for (std::size_t i = 0; i < container->numChildren(); ++i) {
            auto child = container->getChildAt(i);
            if (auto cell = std::dynamic_pointer_cast<bingo::CellView>(child)) into.push_back(cell);
            cells(child, into);
        }
    }
    std::shared_ptr<bingo::RoomModel> room() const {
        auto injector = run.injector();
        return injector && injector->hasMapping<bingo::RoomModel>() ? injector->getInstance<bingo::RoomModel>()
                                                                    : nullptr;
    }
    std::size_t liveCommands() const { return run.shell.root()->context()->commandMap()->detainedCount(); }
    std::size_t openPopups() const {
        auto popups = run.injector()->getInstance<core::PopupController>();
        return popups ? popups->activePopups().size() : 0;
    }
    std::string popupNames() const {
        std::string names;
        if (auto popups = run.injector()->getInstance<core::PopupController>())
            for (const auto& popup : popups->activePopups())
                names += std::string(typeid(*popup).name()) + " ";
        return names;
    }
    // As a player goes on: every popup closed, or its reward claimed where it has no close button.
    bool popupsClosed() {
        auto popups = run.injector()->getInstance<core::PopupController>();
        if (!popups) return true;
        const auto open = popups->activePopups();
        for (const auto& popup : open)
            if (!run.click("closeBtn", popup)) run.click("claimBtn", popup);
        return open.empty();
    }
    std::shared_ptr<bingo::PopupGameSummary> summary() const {
        auto popup = AppRun::findOf<bingo::PopupGameSummary>(run.shell.stage());
        return popup && AppRun::find(popup, "continueBtn") ? popup : nullptr;
    }
    // A player's taps: every called number on the cards, and the bingo button on the first bingo.
    void play(bool& claimed) {
        auto model = room();
        if (!model) return;
        std::vector<std::shared_ptr<bingo::CellView>> found;
        cells(run.shell.stage(), found);
        for (const auto& cell : found)
            if (cell->value() > 0 && cell->daubState() == bingo::CellView::DAUB_TYPE_UNDAUBD &&
                model->hasNumberCalled(cell->value()))
                cell->dispatchEvent(
                    std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
        if (!claimed && !model->cards().empty() && model->cards().front() && model->cards().front()->hasABingo())
            claimed = run.click("bingoBtn");
    }
    // From the buy-card screen: one card (two where the second game's hint asks for them), the
    // round played to its summary.
    void playRound() {
        auto screen = AppRun::findOf<bingo::BuyCardView>(run.shell.stage());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(run.runUntil(
            [&] { return popupsClosed() && (run.press(screen->cardSlot(1)) || run.press(screen->cardSlot(2))); },
            20000))
            << popupNames();
        bool claimed = false;
        ASSERT_TRUE(run.runUntil(
            [&] {
                play(claimed);
                return summary() != nullptr;
            },
            600000))
            << "the round reaches its summary";
    }
    // From the summary on, every popup answered, until the next buy-card screen stands alone.
    void backToTheCards() {
        // A won chest opens first, with the keys a new player is given; the tutorial's hint over it
        // ends with a tap anywhere.
        ASSERT_TRUE(run.runUntil([&] { return summary() && summary()->continueEnabled(); }, 60000));
        if (auto hint = AppRun::findOf<bingo::TutStep_9_GameSummary>(run.shell.stage()))
            hint->focusLayer()->dispatchEvent(
                std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
        ASSERT_TRUE(run.click("continueBtn", summary()));
        ASSERT_TRUE(run.runUntil(
            [&] {
                return popupsClosed() && !summary() && AppRun::findOf<bingo::BuyCardView>(run.shell.stage()) != nullptr;
            },
            120000))
            << popupNames();
        // Queued popups and the screen's own delayed hints come and are answered, until three
        // spells in a row find none open.
        for (int spell = 0, quiet = 0; quiet < 3; ++spell) {
            ASSERT_LT(spell, 40) << "popups keep coming: " << popupNames();
            run.run(2000);
            quiet = popupsClosed() ? quiet + 1 : 0;
        }
        ASSERT_EQ(openPopups(), 0u) << popupNames();
    }

    testsupport::LoopbackStack stack;
    testsupport::TempFolder data;
    AppRun run{stack.bootupUrl(), data.path()};
};

TEST_F(SessionCommandsTest, RoundAfterRoundTheHeldCommandsStayAsMany) {
    run.autoGuest = true;
    // The loopback back end answers in real time, slowly under the thread checker: the app's load
    // time-outs on the virtual clock wait for its answers instead of lapsing and retrying.
    run.holdClockOnHttp = true;
    run.start();
    ASSERT_TRUE(bingo::BingoAirSettings::STORE_BUILD) << "the store build routes every event to the trackers";
    ASSERT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
    // As a player does, the room is chosen from the lobby once it shows: an entry made while the
    // lobby is still loading its art would be left for the lobby when it arrives.
    ASSERT_TRUE(run.runUntil(
        [&] { return popupsClosed() && AppRun::findOf<bingo::LobbyView>(run.shell.stage()) != nullptr; }, 60000))
        << popupNames();
    run.shell.root()->context()->dispatchEvent(std::make_shared<bingo::BingoUIEvent>(
        bingo::BingoUIEvent::ENTER_ROOM, std::make_shared<bingo::EnterRoomEventVO>("room_1_card4")));
    ASSERT_TRUE(run.runUntil([&] { return AppRun::findOf<bingo::BuyCardView>(run.shell.stage()) != nullptr; }, 60000));

    std::vector<std::size_t> held;
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        playRound();
        if (HasFatalFailure()) return;
        backToTheCards();
        if (HasFatalFailure()) return;
        held.push_back(liveCommands());
    }
    for (std::size_t i = 2; i < held.size(); ++i)
        EXPECT_EQ(held[i], held[1]) << "commands held after round " << i + 1 << " against round 2";
}

}  // namespace
