/*
 * Enters the gem room by its server id, waits for the join event, and checks the model, its art
 * classes, its two scripts and the how-to-play popup. The room view is looked at last, after the
 * server's acknowledgement has been played in.
 */
#include <gtest/gtest.h>

#include "bingo/roomextensions/special/rm_03/SplRoom03RoomModel.h"
#include "bingo/support/RoomFixture.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"

namespace bingo::testing {
namespace {

// Gem Blingo entered as the lobby enters it, with its packaged configuration and art.
class SplRoom03EntryTest : public RoomFixture {};

TEST_F(SplRoom03EntryTest, TheGemRoomIsEnteredWithItsOwnPackage) {
    int joins = 0;
    context->eventDispatcher()->addEventListener(core::SmartFoxConnectorEvent::ENTER_ROOM,
                                                 [&](platform::events::Event&) { ++joins; });
    enter("room_13_special");
    // On a timeout the recorded lines are printed, to show how far the entry got.
    ASSERT_TRUE(runUntil([&] { return joins > 0; })) << ::testing::PrintToString(lines);
    auto model = std::dynamic_pointer_cast<SplRoom03RoomModel>(roomModel());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->roomType(), RoomModel::TYPE_SPECIAL);
    EXPECT_EQ(model->loadedClasses().size(), 6u);
    EXPECT_TRUE(model->script("blastAnimScript").isObject());
    EXPECT_TRUE(model->script("bingoScript").isObject());
    EXPECT_TRUE(model->hasHowToPlayPopup());
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    // The join event alone ends the wait above; the view is asked for after this reply.
    reply(core::BingoSFSEvent::ACK_ROOM_JOIN, R"({"state": 1})");
    EXPECT_TRUE(roomView());
}

}  // namespace
}  // namespace bingo::testing
