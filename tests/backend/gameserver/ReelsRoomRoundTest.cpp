#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_05/SplRoom05CardView.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the slot-reels room on the real screens against the loopback game server: the
// player buys a card and taps every called number; the reels spin and lock on the card's symbol,
// the card claims bingo by itself once all five are locked, and the server judges the claim by
// the marks it accepted and pays the symbol the card carried.
class ReelsRoomRound : public ThemedRoundFixture {
protected:
};

TEST_F(ReelsRoomRound, FiveLockedReelsClaimAndTheServerAcceptsTheClaim) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_5_special"));
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    const auto card = playCard<SplRoom05CardView>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initialized());
    EXPECT_GE(card->cardSymbol(), 0) << "the server dealt the card its symbol";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    EXPECT_EQ(items.get(std::to_string(card->itemId())).toInt(), 1) << "the symbol the card carried";
}

}  // namespace
}  // namespace bingo::testing
