#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_18/SplRoom18CardView.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the prince room on the real screens against the loopback game server: the
// player buys a card and taps every called number; each mark makes its figure jump, the card
// claims by itself once both have made four jumps, and the server judges the claim by the marks
// it accepted.
class PrinceRoomRound : public ThemedRoundFixture {
protected:
};

TEST_F(PrinceRoomRound, BothFiguresArriveAndTheServerAcceptsTheClaim) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_18_special"));
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    EXPECT_EQ(roomModel()->getNumberChartData().size(), 4u) << "numbers 1-60 in four columns";
    const auto card = playCard<SplRoom18CardView>([](SplRoom18CardView& c) { return c.mouseChildren(); });
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initDone());
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    // The win follows the prince's proposal, which may still be playing when the summary comes.
    if (!won) won = pump([&] { return card->winAnim() != nullptr; });
    EXPECT_TRUE(won) << "the server accepted the claim";
    EXPECT_TRUE(card->loveShown()) << "the proposal played before the win";
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    EXPECT_EQ(items.get("1").toInt(), 1) << "the room's item";
}

}  // namespace
}  // namespace bingo::testing
