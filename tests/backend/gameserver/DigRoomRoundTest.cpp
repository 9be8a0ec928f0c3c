#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_08/SplRoom08CardView.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the dig-blocks room on the real screens against the loopback game server: the
// player buys a card and taps every called number; the miner digs through the blocks, the card
// claims bingo by itself, and the server judges the claim by the marks it accepted.
class DigRoomRound : public ThemedRoundFixture {
protected:
};

TEST_F(DigRoomRound, TheMinerClearsTheBlocksAndTheServerAcceptsTheClaim) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_8_special"));
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    const auto card = playCard<SplRoom08CardView>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initialized());
    EXPECT_EQ(card->currentBlock(), DigBlocksRules::BLOCKS) << "every block was dug";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
}

}  // namespace
}  // namespace bingo::testing
