/*
 * Opens the five-slot collection popup for two rooms with their own progress records and reads
 * back what its slots show. The cases run in turn on one fixture, so a room is entered and its
 * popup opened again in each pass.
 */
#include <gtest/gtest.h>

#include "bingo/roomextensions/special/generic/SpecialCollectionFixture.h"
#include "bingo/roomextensions/special/generic/SplRoomCollectionType1.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03RoomModel.h"
#include "bingo/view/popups/profile/PopupCollectionMediator.h"

namespace bingo::testing {
namespace {

using platform::Value;

// The five-slot popup itself, on the gem room's art, for rooms whose level has fewer than five items, or none.
class SplRoomCollectionType1Test : public SpecialCollectionFixture<SplRoomCollectionType1, PopupCollectionMediator> {};

TEST_F(SplRoomCollectionType1Test, SlotsBeyondTheLevelsItemsStayEmpty) {
    struct Case {
        const char* roomId;
        const char* sfsId;
        const char* record;
        std::vector<std::string> counts;
    };
    // In the first case an item missing from the record counts as zero: itm_2 is absent and slot 2
    // reads "0/1". Slots 4 and 5 have no item, so their text is blank.
    const std::vector<Case> cases = {
        {"1",
         "room_1_card4",
         R"({"room_id": "1", "mst_count": 0, "itm_1": 1, "itm_3": 4})",
         {"1/1", "0/1", "4/1", "", ""}},
        {"2", "room_2_card4", "", {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sfsId);
        enterRoom(platform::mvc::ClassRef::of<SplRoom03RoomModel>(), "rm_03.json", c.roomId, c.sfsId);
        // Items 4 and 5 are reported as just won, and neither case has an item in those slots.
        auto popup = open(c.record, platform::Json::parseOr(R"({"4": 1, "5": 2})", Value()));
        ASSERT_TRUE(popup);
        auto display = art(popup, "countTxt1");
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_EQ(countOf(display, slot), c.counts[static_cast<std::size_t>(slot - 1)]) << slot;
            if (slot > 3) {
                EXPECT_FALSE(tickOf(display, slot)) << slot;
            }
        }
        EXPECT_TRUE(popup->glowingSlots().empty()) << "an item won in no slot glows nowhere";
        host.advance(6000);
    }
}

}  // namespace
}  // namespace bingo::testing
