#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_14/SplRoom14CardView.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the rocket room on the real screens against the loopback game server: the
// player buys a card and taps every called number it can; rockets fly along the lines marking
// cells on the way, the card claims bingo by itself once all sixteen are marked, and the server
// judges the claim by the marks and flights it accepted.
class RocketRoomRound : public ThemedRoundFixture {
protected:
    // A rocket's flight outlasts the usual call interval.
    int callIntervalMs() const override { return 2000; }
};

TEST_F(RocketRoomRound, RocketsMarkTheCardAndTheServerAcceptsItsBlackout) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_14_special"));
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    // Every called number is tapped at once, rocket in flight or not: a tap is a daub.
    const auto card = playCard<SplRoom14CardView>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initialized());
    EXPECT_GT(sentCount(core::SFSProConstants::AEVT_SAVE_FRDATA), 0u) << "rockets were placed";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    EXPECT_EQ(items.get(std::to_string(card->itemId())).toInt(), 1) << "the item the card carried";
}

}  // namespace
}  // namespace bingo::testing
