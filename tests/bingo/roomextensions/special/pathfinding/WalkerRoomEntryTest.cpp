/*
 * Enters two walker rooms through the room fixture and waits for the room-join event before
 * looking at the model. What is checked is that the loaded package matches the room: class count,
 * pose scripts, how-to-play popup, and no error popup along the way.
 */
#include <gtest/gtest.h>

#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09RoomModel.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11RoomModel.h"
#include "bingo/support/RoomFixture.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"

namespace bingo::testing {
namespace {

// The walker rooms entered as the lobby enters them, with their packaged configuration and art.
struct Entry {
    const char* room;
    // How many loaded classes the model must report once the room is joined.
    std::size_t classes;
};

class WalkerRoomEntryTest : public RoomFixture, public ::testing::WithParamInterface<Entry> {};

TEST_P(WalkerRoomEntryTest, TheRoomIsEnteredWithItsOwnPackage) {
    const Entry c = GetParam();
    {
        // Shared with the listener by value, so the counter outlives this block if the event fires
        // again later.
        auto joins = std::make_shared<int>(0);
        context->eventDispatcher()->addEventListener(core::SmartFoxConnectorEvent::ENTER_ROOM,
                                                     [joins](platform::events::Event&) { ++*joins; });
        enter(c.room);
        ASSERT_TRUE(runUntil([&] { return *joins > 0; })) << ::testing::PrintToString(lines);
        auto model = std::dynamic_pointer_cast<SplRoomModel>(roomModel());
        ASSERT_TRUE(model);
        EXPECT_EQ(model->roomType(), RoomModel::TYPE_SPECIAL);
        EXPECT_EQ(model->loadedClasses().size(), c.classes);
        for (const char* pose : {"walk", "jump", "dig_l", "dig_u", "dig_d", "press", "crack", "boom"})
            EXPECT_TRUE(model->otherScript(pose).isObject()) << pose;
        EXPECT_TRUE(model->hasHowToPlayPopup());
        for (const auto& popup : popups) {
            auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
            // The cast gives null for a popup with another kind of data, and such a popup passes.
            EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, WalkerRoomEntryTest,
                         ::testing::Values(Entry{"room_9_special", 16}, Entry{"room_11_special", 14}));

}  // namespace
}  // namespace bingo::testing
