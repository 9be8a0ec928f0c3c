/*
 * Enters room_7_special the way a player does and waits for ENTER_ROOM before looking at anything,
 * since the model is looked up only after that event. The model's type, class count, scripts and
 * how-to-play popup are then checked without any error popup on screen. The join reply comes last,
 * and the room view is expected once it has arrived.
 */
#include <gtest/gtest.h>

#include "bingo/roomextensions/special/rm_07/SplRoom07RoomModel.h"
#include "bingo/support/RoomFixture.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"

namespace bingo::testing {
namespace {

// Treasure Walk entered as the lobby enters it, with its packaged configuration and art.
class SplRoom07EntryTest : public RoomFixture {};

TEST_F(SplRoom07EntryTest, TheBombRoomIsEnteredWithItsOwnPackage) {
    int joins = 0;
    context->eventDispatcher()->addEventListener(core::SmartFoxConnectorEvent::ENTER_ROOM,
                                                 [&](platform::events::Event&) { ++joins; });
    enter("room_7_special");
    ASSERT_TRUE(runUntil([&] { return joins > 0; })) << ::testing::PrintToString(lines);
    auto model = std::dynamic_pointer_cast<SplRoom07RoomModel>(roomModel());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->roomType(), RoomModel::TYPE_SPECIAL);
    EXPECT_EQ(model->loadedClasses().size(), 14u);
    EXPECT_TRUE(model->otherScript("blast").isObject());
    EXPECT_TRUE(model->hasHowToPlayPopup());
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        // The cast gives null for a popup of another kind, so such popups pass and a generic one
        // fails on its title alone.
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    reply(core::BingoSFSEvent::ACK_ROOM_JOIN, R"({"state": 1})");
    EXPECT_TRUE(roomView());
}

}  // namespace
}  // namespace bingo::testing
