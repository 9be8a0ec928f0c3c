// Room entries from the lobby of the whole app that fail before they have taken the lobby down,
// headless on the virtual clock against the loopback back end: the player is back in one lobby.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StartupRig.h"
#include "bingo/commands/room/CmdUICleanRoom.h"
#include "bingo/commands/room/CmdUIEnterRoom.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/lobby/RoomIcon.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "platform/gpu/Stage.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"
#include "support/TempFolder.h"

namespace {

using platform::mvc::ClassRef;
using testsupport::AppRun;

// The lobby screens in the game layer.
int lobbyViews(AppRun& run) {
    auto viewPort = run.injector()->getInstance<bingo::BingoViewPort>();
    int found = 0;
    // The viewport is tested in the loop condition, so a missing one gives 0. Only direct children
    // of the game container are looked at; a lobby nested deeper would not count.
    for (std::size_t i = 0; viewPort && i < viewPort->gameContainer()->numChildren(); ++i)
        found += std::dynamic_pointer_cast<bingo::LobbyView>(viewPort->gameContainer()->getChildAt(i)) ? 1 : 0;
    return found;
}

// The carousel slots drawn on the GPU stage.
int carouselSlots(const platform::gpu::Container& under) {
    int found = 0;
    for (const auto& child : under.children()) {
        if (dynamic_cast<bingo::RoomIcon*>(child.get())) ++found;
        // Goes down into every container, whatever its type, so slots count at any depth below the
        // starting one.
        if (auto* inner = dynamic_cast<platform::gpu::Container*>(child.get())) found += carouselSlots(*inner);
    }
    return found;
}

// All cases share one app run: each starts from the lobby that the case before it came back to,
// and is held against the counts taken from the first lobby.
TEST(FailedRoomEntryTest, AnEntryThatFailsBeforeItsCleanUpLeavesOneLobby) {
    testsupport::LoopbackStack stack;
    ASSERT_TRUE(stack.started);
    testsupport::TempFolder data;
    AppRun run(stack.bootupUrl(), data.path());
    run.autoGuest = true;
    run.start();
    ASSERT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
    const auto& context = run.shell.root()->context();
    int lobbiesEntered = 0;
    context->eventDispatcher()->addEventListener(bingo::BingoUIEvent::ACTION_COMPLETE_LOBBY_ENTER,
                                                 [&](platform::events::Event&) { ++lobbiesEntered; });
    ASSERT_TRUE(run.runUntil([&] { return lobbiesEntered == 1; }));
    ASSERT_EQ(lobbyViews(run), 1);
    // Must be above zero, or the later comparison could pass as 0 == 0 with no carousel drawn.
    const int slots = carouselSlots(*run.shell.gpuStage());
    ASSERT_GT(slots, 0);

    auto& memory = bingo::AppMemory::of(run.injector())->roomEntry;
    auto& commands = *context->commandMap();
    // Unmapping has to name the same event, command and event class as the mapping it removes. A
    // failed assertion in here leaves only the lambda; the test is marked failed but runs on.
    const auto cleanRoom = [&](bool answers) {
        const auto command = ClassRef::of<bingo::CmdUICleanRoom>(), eventClass = ClassRef::of<bingo::BingoUIEvent>();
        if (answers)
            commands.mapEvent(bingo::BingoUIEvent::CLEAN_ROOM, command, eventClass);
        else
            ASSERT_TRUE(commands.unmapEvent(bingo::BingoUIEvent::CLEAN_ROOM, command, eventClass));
    };
    // Either hook may be null and is then skipped.
    struct Case {
        const char* name;
        std::string room;
        std::function<void()> before;
        std::function<void()> after;
    };
    const std::vector<Case> cases = {
        {"no settings room", "room_99_card4", nullptr, nullptr},
        {"a room model that keeps failing", "room_1_card4",
         [&] {
             // Presets the count for the very room about to be entered, so the entry starts with
             // its retries already at the limit.
             memory.modelSetUpRoom = "room_1_card4";
             memory.modelRetries = bingo::CmdUIEnterRoom::MAX_MODEL_RETRIES;
         },
         nullptr},
        {"a clean-up that never answers", "room_1_card4", [&] { cleanRoom(false); }, [&] { cleanRoom(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) c.before();
        // Taken before the dispatch, so a return to the lobby during the dispatch itself still
        // counts. In the first case this is 1, and the wait ends at 2.
        const int entered = lobbiesEntered;
        context->eventDispatcher()->dispatchEvent(std::make_shared<bingo::BingoUIEvent>(
            bingo::BingoUIEvent::ENTER_ROOM, std::make_shared<bingo::EnterRoomEventVO>(c.room)));
        ASSERT_TRUE(run.runUntil([&] { return lobbiesEntered > entered; }, 60000)) << "back in the lobby";
        // Runs only once the lobby is back, so the clean-up command stays unmapped throughout the
        // failing entry.
        if (c.after) c.after();
        EXPECT_EQ(lobbyViews(run), 1);
        // A second lobby's slots would raise this count even if its view had already left the game
        // container.
        EXPECT_EQ(carouselSlots(*run.shell.gpuStage()), slots) << "one lobby's carousels on the GPU stage";
        // A mapped lobby with no parent has been taken off the display list, which the count of
        // views alone would not show.
        auto mapped = run.injector()->getInstance<bingo::LobbyView>();
        EXPECT_TRUE(mapped && mapped->parent()) << "the lobby mapped is the one on the screen";
    }
}

}  // namespace
