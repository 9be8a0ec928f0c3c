#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardView.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09RoomModel.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11RoomModel.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// Whole rounds in the walker rooms on the real screens against the loopback game server: the
// player buys a card and taps every called number; the walker digs, the card claims bingo by
// itself with its route, and the server judges that route over the cells it saw marked.
class WalkerRoomRound : public ThemedRoundFixture, public ::testing::WithParamInterface<const char*> {
protected:
};

TEST_P(WalkerRoomRound, TheCardClaimsItsRouteAndTheServerAcceptsIt) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy(GetParam()));
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    const auto card = playCard<SplRoomPFCardView>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initialized()) << "the server dealt the room's hidden sets";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the route";
}

INSTANTIATE_TEST_SUITE_P(Rooms, WalkerRoomRound, ::testing::Values("room_9_special", "room_11_special"));

}  // namespace
}  // namespace bingo::testing
