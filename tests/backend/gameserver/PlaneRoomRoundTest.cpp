#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_15/SplRoom15CardView.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the plane room on the real screens against the loopback game server: the
// player buys a card and taps every called number; each mark rolls the cell's die and the plane
// flies, the card claims by itself once it has visited three cities, and the server judges the
// claim by flying the dice it dealt over the marks it accepted.
class PlaneRoomRound : public ThemedRoundFixture {
protected:
};

TEST_F(PlaneRoomRound, ThePlaneVisitsItsCitiesAndTheServerAcceptsTheClaim) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_15_special"));
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    EXPECT_EQ(roomModel()->getNumberChartData().size(), 4u) << "numbers 1-60 in four columns";
    const auto card = playCard<SplRoom15CardView>([](SplRoom15CardView& c) { return c.mouseChildren(); });
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initDone());
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    EXPECT_GE(card->approvedCities().size(), 3u);
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    EXPECT_EQ(items.get(std::to_string(card->itemId())).toInt(), 1) << "the souvenir the card carried";
}

}  // namespace
}  // namespace bingo::testing
