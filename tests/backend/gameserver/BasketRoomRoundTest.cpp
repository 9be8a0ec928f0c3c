#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_16/SplRoom16CardView.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/BasketRoomRules.h"

namespace bingo::testing {
namespace {

// A whole round in the gems-and-baskets room on the real screens against the loopback game
// server: the player buys a card and taps every called number it can; gems fly into their
// baskets, the card calls bingo by itself as its full baskets reach the room's target, and the
// server judges the claim by the marks it accepted and pays the room's gem.
class BasketRoomRound : public ThemedRoundFixture {
protected:
};

TEST_F(BasketRoomRound, TheBasketsReachTheTargetAndTheServerAcceptsTheClaim) {
    enterAndBuy("room_28_special");
    const auto card = playCard<SplRoom16CardView>([](SplRoom16CardView& shown) { return !shown.callMade(); });
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->callMade());
    EXPECT_GE(card->collected(), 2);
    EXPECT_EQ(card->counterText(), std::to_string(card->collected()) + "/2");
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    EXPECT_EQ(items.isObject() ? items.get(BasketRoomRules::GEM_ITEM).toInt() : 0, 1) << "the room's gem";
}

}  // namespace
}  // namespace bingo::testing
