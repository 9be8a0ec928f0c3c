/*
 * Checks the marble popup of room "16" against collection counts given as JSON: its slots, texts
 * and claim button, and the request a claim sends. SetUp enters the room first, and each test then
 * opens the popup with open, whose optional second argument holds the marbles won in the round
 * just played. Display objects are found by name in the popup's art, and host.advance moves the
 * clock on between checks.
 */
#include <gtest/gtest.h>

#include "bingo/roomextensions/special/generic/SpecialCollectionFixture.h"
#include "bingo/roomextensions/special/rm_04/SplRoom04Collection.h"
#include "bingo/roomextensions/special/rm_04/SplRoom04CollectionMediator.h"
#include "bingo/roomextensions/special/rm_04/SplRoom04RoomModel.h"

namespace bingo::testing {
namespace {

using platform::Value;
using platform::display::SimpleButton;
using platform::display::TextField;

// Ice Breaker ("16"): five marbles; level 1 needs 2 of each for 500 chips.
class SplRoom04CollectionTest : public SpecialCollectionFixture<SplRoom04Collection, SplRoom04CollectionMediator> {
protected:
    void SetUp() override {
        SpecialCollectionFixture::SetUp();
        enterRoom(platform::mvc::ClassRef::of<SplRoom04RoomModel>(), "rm_04.json", "16", "room_16_special");
    }
    static std::string textOf(const std::shared_ptr<platform::display::DisplayObjectContainer>& art,
                              const std::string& name) {
        // A missing child, or one that is not a text field, reads as "(none)", so the comparison
        // fails with a clear value and no null pointer is followed.
        auto field = std::dynamic_pointer_cast<TextField>(art->getChildByName(name));
        return field ? field->text() : "(none)";
    }
};

// Opened by the button, each slot shows its marble's count and tick; the room's own texts.
TEST_F(SplRoom04CollectionTest, OpenedByTheButtonEachSlotShowsItsMarble) {
    auto popup =
        open(R"({"room_id": "16", "mst_count": 0, "itm_1": 2, "itm_2": 0, "itm_3": 3, "itm_4": 1, "itm_5": 2})");
    ASSERT_TRUE(popup);
    auto display = art(popup, "countTxt1");
    ASSERT_TRUE(display);
    // Counts are not capped at the goal: marble 3 shows "3/2" and still has its tick.
    const std::vector<std::string> counts = {"2/2", "0/2", "3/2", "1/2", "2/2"};
    const std::vector<bool> ticks = {true, false, true, false, true};
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(countOf(display, slot), counts[static_cast<std::size_t>(slot - 1)]) << slot;
        EXPECT_EQ(tickOf(display, slot), ticks[static_cast<std::size_t>(slot - 1)]) << slot;
    }
    EXPECT_TRUE(popup->glowingSlots().empty());
    EXPECT_EQ(textOf(display, "titleTxt"), "Marble Collection");
    EXPECT_EQ(textOf(display, "msgTxt2"), "Win 2 of every marble to earn +500 Chips!");
    auto claim = std::dynamic_pointer_cast<SimpleButton>(display->getChildByName("claimBtn"));
    ASSERT_TRUE(claim);
    // Marbles 2 and 4 stand at 0 and 1 of 2; three ticked slots are not enough to enable the
    // claim.
    EXPECT_FALSE(claim->mouseEnabled()) << "two marbles short";
}

// After a round that won the last marble needed, its slot glows and counts up, and the claim
// goes to the back end, which pays it.
TEST_F(SplRoom04CollectionTest, AMarbleJustWonGlowsCountsUpAndTheLevelIsClaimed) {
    // The record already includes the marble just won: itm_4 is 2 with 1 new, so slot 4 opens at 2
    // - 1 = 1.
    auto popup =
        open(R"({"room_id": "16", "mst_count": 0, "itm_1": 2, "itm_2": 2, "itm_3": 2, "itm_4": 2, "itm_5": 2})",
             platform::Json::parseOr(R"({"4": 1})", Value()));
    ASSERT_TRUE(popup);
    auto display = art(popup, "countTxt1");
    EXPECT_EQ(countOf(display, 4), "1/2") << "the count before the round";
    EXPECT_FALSE(tickOf(display, 4));
    EXPECT_EQ(popup->glowingSlots(), std::vector<int>{4});
    // Steps of 50 ms, at most 200 of them, until both count and tick have changed. Running out of
    // time does not fail here, so the same two conditions are checked again below.
    for (int waited = 0; waited < 10000 && !(countOf(display, 4) == "2/2" && tickOf(display, 4)); waited += 50)
        host.advance(50);
    EXPECT_EQ(countOf(display, 4), "2/2");
    EXPECT_TRUE(tickOf(display, 4));
    auto claim = std::dynamic_pointer_cast<SimpleButton>(display->getChildByName("claimBtn"));
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->mouseEnabled());
    click(claim);
    host.advance(100);
    // The size is asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(paramsOf("Collections.comColl").size(), 1u);
    EXPECT_EQ(paramsOf("Collections.comColl")[0].get("room_id").toString(), "16");
}

TEST_F(SplRoom04CollectionTest, Screenshot) {
    background("bg_room_04", "RoomBg04");
    // Marble 3 is the new one, counting from 2 to 3, while marbles 2 and 4 stay short of the goal.
    auto popup =
        open(R"({"room_id": "16", "mst_count": 0, "itm_1": 2, "itm_2": 1, "itm_3": 3, "itm_4": 0, "itm_5": 2})",
             platform::Json::parseOr(R"({"3": 1})", Value()));
    ASSERT_TRUE(popup);
    host.advance(1500);
    shoot("rm_04_collection.png");
}

}  // namespace
}  // namespace bingo::testing
