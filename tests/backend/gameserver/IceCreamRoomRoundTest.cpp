#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_13/SplRoom13CardView.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the ice-cream room on the real screens against the loopback game server: the
// player buys a card and taps every called number; the cups fill scoop by scoop, the card claims
// bingo by itself once the room's three cups are full, and the server judges the claim by the
// marks it accepted and pays scoops for the full cups.
class IceCreamRoomRound : public ThemedRoundFixture {
protected:
};

TEST_F(IceCreamRoomRound, ThreeFullCupsClaimAndTheServerAcceptsTheClaim) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_17_special"));
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    const auto card = playCard<SplRoom13CardView>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initialized());
    EXPECT_TRUE(card->dataSet()) << "the server dealt the card its cups";
    EXPECT_EQ(card->cupsToBeFilled(), 3) << "the room's target";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    EXPECT_GE(items.get("1").toInt(), 3) << "a scoop for every full cup";
}

}  // namespace
}  // namespace bingo::testing
