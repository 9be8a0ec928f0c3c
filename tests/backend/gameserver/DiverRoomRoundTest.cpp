#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_19/SplRoom19CardView.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the diver room on the real screens against the loopback game server: the
// player buys a card and taps every called number it can; the diver shoots coins into the chest,
// the card claims bingo by itself once it holds the room's target, and the server judges the
// claim by playing the marks it accepted and pays the pearls the card shot.
class DiverRoomRound : public ThemedRoundFixture {
protected:
};

TEST_F(DiverRoomRound, TheChestFillsAndTheServerAcceptsTheClaim) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_19_special"));
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    int pearls = 0;
    // Every called number is tapped at once, reveal or not: a tap is a daub whatever moves.
    const auto card = playCard<SplRoom19CardView>({}, [&](SplRoom19CardView& c) { pearls = c.pearlCollected(); });
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->cardInitialized());
    EXPECT_EQ(card->totalCoinsToCollect(), 12) << "the target of the room's settings";
    ASSERT_TRUE(card->bingoMade()) << "the chest reached the target";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    EXPECT_EQ(items.isObject() ? items.get("1").toInt() : 0, pearls) << "the pearls the card shot";
}

}  // namespace
}  // namespace bingo::testing
