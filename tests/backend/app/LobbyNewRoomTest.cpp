// Level-ups in the lobby of the whole app, headless on the virtual clock against the loopback back
// end: the level-up that unlocks no room names the next one to come, and the next lobby's carousel
// turns to that room; once a level-up has opened the named room, the lobby shows it open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "StartupRig.h"
#include "backend/PlayerRecord.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/lobby/LobbySubMenuGpuView.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/lobby/RoomIcon.h"
#include "bingo/view/lobby/RoomIconData.h"
#include "bingo/view/popups/PopupLevelup.h"
#include "core/services/popup/PopupController.h"
#include "platform/gpu/Stage.h"
#include "platform/mvc/Injector.h"
#include "platform/render/FrameRenderer.h"
#include "support/TempFolder.h"

namespace {

using testsupport::AppRun;

class LobbyNewRoomTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stack.started); }
    // The entry at the centre of the newest lobby's shown carousel; none without a lobby.
    static std::shared_ptr<bingo::RoomIconData> centreEntry(AppRun& run) {
        auto injector = run.injector();
        auto lobby =
            injector && injector->hasMapping<bingo::LobbyView>() ? injector->getInstance<bingo::LobbyView>() : nullptr;
        const int selected = bingo::AppMemory::of(injector)->lobby.selectedIndex;
        if (!lobby || selected < 0) return nullptr;
        const auto index = static_cast<std::size_t>(selected);
        auto carousel = index < lobby->subTypes().size()
                            ? std::dynamic_pointer_cast<bingo::LobbySubMenuGpuView>(lobby->subTypes()[index])
                            : nullptr;
        if (!carousel || carousel->slots().size() < 4) return nullptr;
        return carousel->slots()[3]->data();
    }
    static std::string centreRoom(AppRun& run) {
        auto entry = centreEntry(run);
        return entry ? entry->roomId() : "";
    }
    // Where the ring of the newest lobby's carousel stands on the screen, in screen pixels: its
    // origin and the width of 100 of its units. Empty without a drawn carousel.
    static platform::display::Rectangle ringOnScreen(AppRun& run) {
        auto injector = run.injector();
        auto lobby =
            injector && injector->hasMapping<bingo::LobbyView>() ? injector->getInstance<bingo::LobbyView>() : nullptr;
        auto* gpu = run.shell.gpuStage();
        const int selected = bingo::AppMemory::of(injector)->lobby.selectedIndex;
        if (!lobby || !gpu || selected < 0 || static_cast<std::size_t>(selected) >= lobby->subTypes().size()) return {};
        auto carousel = std::dynamic_pointer_cast<bingo::LobbySubMenuGpuView>(
            lobby->subTypes()[static_cast<std::size_t>(selected)]);
        if (!carousel || !carousel->ringContainer() || !carousel->ringContainer()->stage()) return {};
        const auto& vp = gpu->viewPort();
        auto toScreen = [&](platform::display::Point p) {
            const auto at = carousel->ringContainer()->localToGlobal(p);
            return platform::display::Point{vp.x + at.x * vp.width / gpu->stageWidth(),
                                            vp.y + at.y * vp.height / gpu->stageHeight()};
        };
        const auto origin = toScreen({0, 0}), unit = toScreen({100, 100});
        return {origin.x, origin.y, unit.x - origin.x, unit.y - origin.y};
    }
    static std::shared_ptr<bingo::PopupLevelup> levelUpPopup(AppRun& run) {
        auto popups = run.injector()->getInstance<core::PopupController>();
        for (const auto& popup : popups ? popups->activePopups() : std::vector<std::shared_ptr<core::Popup>>{})
            if (auto found = std::dynamic_pointer_cast<bingo::PopupLevelup>(popup)) return found;
        return nullptr;
    }
    static int levelUpShown(AppRun& run) {
        auto popup = levelUpPopup(run);
        auto vo = popup ? std::dynamic_pointer_cast<bingo::PopupVOLevelup>(popup->vo()) : nullptr;
        return vo ? vo->level : 0;
    }
    static bool otherPopupsClosed(AppRun& run) {
        auto popups = run.injector()->getInstance<core::PopupController>();
        if (!popups) return true;
        const auto open = popups->activePopups();
        for (const auto& popup : open)
            if (!std::dynamic_pointer_cast<bingo::PopupLevelup>(popup) && !run.click("closeBtn", popup))
                run.click("claimBtn", popup);
        return open.empty() || (open.size() == 1 && levelUpPopup(run));
    }

    // A first visit of a new guest, who comes back at the given level with the experience of a
    // higher one in hand; where that first visit drew its carousel.
    platform::display::Rectangle visitAndComeBackAt(int level, int experienceOfLevel) {
        std::int64_t id = 0;
        platform::display::Rectangle ring;
        {
            AppRun first(stack.bootupUrl(), data.path());
            first.autoGuest = true;
            first.start();
            EXPECT_TRUE(first.runUntil([&] { return first.shell.firstScreenShown(); }));
            id = std::stoll(first.injector()->getInstance<bingo::BingoPlayer>()->id());
            EXPECT_TRUE(first.runUntil([&] { return ringOnScreen(first).width > 0; }));
            ring = ringOnScreen(first);
        }
        auto stored = stack.http->players().find(id);
        EXPECT_TRUE(stored);
        if (!stored) return ring;
        stored->level = level;
        stored->xp = backend::PlayerRecord::levelStart(experienceOfLevel) + 10;
        EXPECT_TRUE(stack.http->players().saveProgress(*stored));
        return ring;
    }
    // The next lobby, as a player comes to it from a room: entering the room cleaned up the lobby
    // that was on the screen.
    static void showNextLobby(AppRun& run) {
        auto injector = run.injector();
        if (injector->hasMapping<bingo::LobbyView>()) {
            injector->getInstance<bingo::LobbyView>()->cleanUp();
            injector->unmap<bingo::LobbyView>();
        }
        run.shell.root()->context()->dispatchEvent(
            std::make_shared<bingo::BingoUIEvent>(bingo::BingoUIEvent::SHOW_LOBBY));
    }
    // The picture is of the lobby itself: offers that open meanwhile are closed first. Drawn into
    // the build folder, and into docs/screens/ when asked for.
    static void shootLobby(AppRun& run, const std::string& file) {
        for (int spell = 0, quiet = 0; quiet < 2; ++spell) {
            ASSERT_LT(spell, 20) << "popups keep coming";
            run.run(1500);
            quiet = otherPopupsClosed(run) ? quiet + 1 : 0;
        }
        platform::render::FrameRenderer renderer(1024, 768);
        renderer.renderFrame(*run.shell.stage(), run.shell.gpuStage(), true);
        renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + file);
        if (std::getenv("BINGO_SCREENS")) renderer.savePng(std::string(BINGO_SOURCE_DIR) + "/docs/screens/" + file);
    }

    testsupport::LoopbackStack stack;
    testsupport::TempFolder data;
};

TEST_F(LobbyNewRoomTest, TheLobbyAfterALevelUpTurnsToTheRoomItAnnounced) {
    // Back at level 6 with the experience of level 7: level 7 opens no room, and Blast Party
    // (level 8, listed before the other level-8 rooms) is the next to come.
    const auto firstRing = visitAndComeBackAt(6, 7);
    AppRun run(stack.bootupUrl(), data.path());
    run.autoGuest = true;
    run.start();
    ASSERT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
    ASSERT_TRUE(run.runUntil([&] { return otherPopupsClosed(run) && levelUpPopup(run) != nullptr; }, 60000))
        << "the HUD's rule asks for the level the experience has reached";
    EXPECT_EQ(bingo::AppMemory::of(run.injector())->lobby.newUnlockedRoom.value_or(""), "8");
    const std::string before = centreRoom(run);
    EXPECT_FALSE(before.empty());
    EXPECT_NE(before, "room_8_special") << "the lobby built before the level-up starts on an open room";
    ASSERT_TRUE(run.runUntil([&] { return run.click("claimBtn", levelUpPopup(run)); }, 20000));
    ASSERT_TRUE(run.runUntil([&] { return !levelUpPopup(run); }, 20000));

    showNextLobby(run);
    ASSERT_TRUE(run.runUntil([&] { return otherPopupsClosed(run) && centreRoom(run) == "room_8_special"; }, 30000))
        << "the next lobby turns to the announced room; centre: " << centreRoom(run);
    EXPECT_FALSE(centreEntry(run)->unlocked()) << "it opens a level later";
    EXPECT_FALSE(bingo::AppMemory::of(run.injector())->lobby.newUnlockedRoom)
        << "read once, by the lobby that turned to it";
    // The second game of the process draws its carousel where and as large as the first one did.
    const auto ring = ringOnScreen(run);
    EXPECT_NEAR(ring.x, firstRing.x, 0.5);
    EXPECT_NEAR(ring.y, firstRing.y, 0.5);
    EXPECT_NEAR(ring.width, firstRing.width, 0.5);
    EXPECT_NEAR(ring.height, firstRing.height, 0.5);
    shootLobby(run, "lobby_next_room.png");
}

// Back at level 6 with the experience of level 8: level 7 names Blast Party as above, and level
// 8 opens it. The lobby turns to it, open now; the level-up that opened it offers to enter it.
TEST_F(LobbyNewRoomTest, TheLobbyAfterTheLevelUpThatOpensTheAnnouncedRoomShowsItOpen) {
    visitAndComeBackAt(6, 8);
    AppRun run(stack.bootupUrl(), data.path());
    run.autoGuest = true;
    run.start();
    ASSERT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
    ASSERT_TRUE(run.runUntil([&] { return otherPopupsClosed(run) && levelUpShown(run) == 7; }, 60000));
    ASSERT_TRUE(run.runUntil([&] { return run.click("claimBtn", levelUpPopup(run)); }, 20000));
    ASSERT_TRUE(run.runUntil([&] { return otherPopupsClosed(run) && levelUpShown(run) == 8; }, 60000))
        << "one gain climbs both levels";
    auto opened = std::dynamic_pointer_cast<bingo::PopupVOLevelup>(levelUpPopup(run)->vo());
    EXPECT_EQ(opened->unlockRoomId.value_or(""), "8");
    EXPECT_TRUE(run.runUntil([&] { return AppRun::find(levelUpPopup(run), "enterRoomBtn") != nullptr; }, 20000))
        << "the popup offers the room it opened";
    ASSERT_TRUE(run.runUntil([&] { return run.click("claimBtn", levelUpPopup(run)); }, 20000));
    ASSERT_TRUE(run.runUntil([&] { return !levelUpPopup(run); }, 20000));

    showNextLobby(run);
    ASSERT_TRUE(run.runUntil([&] { return otherPopupsClosed(run) && centreRoom(run) == "room_8_special"; }, 30000))
        << "the next lobby turns to the room just opened; centre: " << centreRoom(run);
    auto entry = centreEntry(run);
    EXPECT_TRUE(entry->unlocked());
    EXPECT_TRUE(entry->iconPath().ends_with("/room_8.png")) << "the open room's picture: " << entry->iconPath();
    ASSERT_TRUE(run.runUntil([&] { return centreEntry(run)->pictureShown(); }, 20000));
    shootLobby(run, "lobby_new_unlocked_room.png");
}

}  // namespace
