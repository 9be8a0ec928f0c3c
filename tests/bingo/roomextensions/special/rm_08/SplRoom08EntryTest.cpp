/*
 * Enters room_8_special through the room fixture, waits for the join event, then checks the
 * resulting room model: its type, its loaded classes, its scripts and its how-to-play popup. It
 * also checks that no error popup came up and that the class lookup answers for this room's
 * package alone.
 */
#include <gtest/gtest.h>

#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08BingoMinerClasses.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08RoomModel.h"
#include "bingo/support/RoomFixture.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"

namespace bingo::testing {
namespace {

// Blast Party entered as the lobby enters it, with its packaged configuration and art.
class SplRoom08EntryTest : public RoomFixture {};

TEST_F(SplRoom08EntryTest, TheRoomIsEnteredWithItsOwnPackage) {
    // The listener holds its own share of the counter, so the count stays valid even if the
    // dispatcher keeps the listener after the test body ends.
    auto joins = std::make_shared<int>(0);
    context->eventDispatcher()->addEventListener(core::SmartFoxConnectorEvent::ENTER_ROOM,
                                                 [joins](platform::events::Event&) { ++*joins; });
    enter("room_8_special");
    ASSERT_TRUE(runUntil([&] { return *joins > 0; })) << ::testing::PrintToString(lines);
    auto model = std::dynamic_pointer_cast<SplRoom08RoomModel>(roomModel());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->roomType(), RoomModel::TYPE_SPECIAL);
    EXPECT_EQ(model->loadedClasses().size(), 14u);
    EXPECT_TRUE(model->otherScript("miner").isObject());
    EXPECT_TRUE(model->script("bingoScript").isObject());
    EXPECT_TRUE(model->hasHowToPlayPopup());
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        // Popups that carry another kind of data cast to null and pass; only a generic popup with
        // the error title fails.
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    EXPECT_TRUE(
        SplRoom08BingoMinerClasses::getClass(std::string(SplRoom08BingoMinerClasses::PACKAGE) + "::SplRoom08CardView"));
    EXPECT_FALSE(
        SplRoom08BingoMinerClasses::getClass("com.torvik.bingo.roomextensions.special.rm_09::SplRoom09CardView"))
        << "only its own package";
}

}  // namespace
}  // namespace bingo::testing
