/*
 * Opens the gem room's collection popup from a progress record and a map of items just won, then
 * reads its slots as the player would see them. The room has one item, so all five slots repeat
 * the same count. With items just won the popup starts from the older count, glows, and changes
 * text and tick on a timer that the tests step through with host.advance.
 */
#include <gtest/gtest.h>

#include "bingo/roomextensions/special/generic/SpecialCollectionFixture.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03Collection.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03CollectionMediator.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03RoomModel.h"

namespace bingo::testing {
namespace {

using platform::Value;
using platform::display::SimpleButton;
using platform::display::TextField;

// Gem Blingo ("13"): one gem item; level 1 needs 3 for 500 chips, level 2 6, level 3 10.
class SplRoom03CollectionTest : public SpecialCollectionFixture<SplRoom03Collection, SplRoom03CollectionMediator> {
protected:
    void SetUp() override {
        SpecialCollectionFixture::SetUp();
        enterRoom(platform::mvc::ClassRef::of<SplRoom03RoomModel>(), "rm_03.json", "13", "room_13_special");
    }
};

TEST_F(SplRoom03CollectionTest, OpenedByTheButtonEverySlotShowsTheGemsFullCount) {
    auto popup = open(R"({"room_id": "13", "mst_count": 0, "itm_1": 2})");
    ASSERT_TRUE(popup);
    auto display = art(popup, "countTxt1");
    ASSERT_TRUE(display);
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(countOf(display, slot), "2/3") << slot;
        EXPECT_FALSE(tickOf(display, slot)) << slot;
    }
    EXPECT_TRUE(popup->glowingSlots().empty());
    auto claim = std::dynamic_pointer_cast<SimpleButton>(display->getChildByName("claimBtn"));
    ASSERT_TRUE(claim);
    EXPECT_FALSE(claim->mouseEnabled()) << "two of three";
    EXPECT_EQ(std::dynamic_pointer_cast<TextField>(display->getChildByName("titleTxt"))->text(), "Gem Collection");
    EXPECT_EQ(std::dynamic_pointer_cast<TextField>(display->getChildByName("msgTxt2"))->text(),
              "Collect 3 gems to win +500 Chips!");
}

TEST_F(SplRoom03CollectionTest, GemsJustWonGlowInEverySlotAndCountUp) {
    // The record already includes the two gems won in the round, so the popup opens on 3 - 2 = 1
    // and shows "1/3" until the count changes.
    auto popup =
        open(R"({"room_id": "13", "mst_count": 0, "itm_1": 3})", platform::Json::parseOr(R"({"1": 2})", Value()));
    ASSERT_TRUE(popup);
    auto display = art(popup, "countTxt1");
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(countOf(display, slot), "1/3") << "the count before the round: " << slot;
        EXPECT_FALSE(tickOf(display, slot));
    }
    EXPECT_EQ(popup->glowingSlots(), (std::vector<int>{1, 2, 3, 4, 5})) << "the one-item room glows everywhere";
    // The text of each slot changes once, about 4 s after opening; the first slot's tick 0.5 s later.
    std::vector<std::string> shown{countOf(display, 3)};
    int changedAt = 0, tickAt = 0;
    // A text that lasts at least one 50 ms step is caught, so an intermediate count would show up
    // in the list. The step also bounds the error of the two measured times.
    for (int t = 50; t <= 6000; t += 50) {
        host.advance(50);
        if (countOf(display, 3) != shown.back()) {
            shown.push_back(countOf(display, 3));
            changedAt = t;
        }
        // Zero means not seen yet, so the first time is kept.
        if (!tickAt && tickOf(display, 1)) tickAt = t;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1/3", "3/3"}));
    EXPECT_NEAR(changedAt, 4000, 200);
    EXPECT_NEAR(tickAt, 4500, 200);
    auto claim = std::dynamic_pointer_cast<SimpleButton>(display->getChildByName("claimBtn"));
    EXPECT_TRUE(claim->mouseEnabled()) << "the level is complete";
    click(claim);
    host.advance(100);
    ASSERT_EQ(paramsOf("Collections.comColl").size(), 1u) << "the back end pays the claim";
    EXPECT_EQ(paramsOf("Collections.comColl")[0].get("room_id").toString(), "13");
}

TEST_F(SplRoom03CollectionTest, APopupClosedWhileItGlowsLeavesNothingRunning) {
    auto popup =
        open(R"({"room_id": "13", "mst_count": 0, "itm_1": 3})", platform::Json::parseOr(R"({"1": 1})", Value()));
    ASSERT_TRUE(popup);
    // Closed 1.5 s in, well before the count changes at about 4 s, so that change is still
    // pending.
    host.advance(1500);
    popup->close();
    host.advance(600);
    std::weak_ptr<SplRoom03Collection> gone = popup;
    // With the test's own reference dropped, the weak pointer expires just if nothing else, such
    // as a running tween or timer, still holds the popup.
    popup.reset();
    EXPECT_TRUE(gone.expired());
    // Runs past the times at which the count and the tick would have changed.
    host.advance(5000);
}

TEST_F(SplRoom03CollectionTest, Screenshot) {
    background("bg_room_03", "RoomBg03");
    auto popup =
        open(R"({"room_id": "13", "mst_count": 1, "itm_1": 5})", platform::Json::parseOr(R"({"1": 1})", Value()));
    ASSERT_TRUE(popup);
    host.advance(1500);
    shoot("rm_03_collection.png");
}

}  // namespace
}  // namespace bingo::testing
