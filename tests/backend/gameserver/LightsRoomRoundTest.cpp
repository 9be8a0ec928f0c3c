#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_22/SplRoom22CardView.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/LightsRoomRules.h"

namespace bingo::testing {
namespace {

// A whole round in the lights room on the real screens against the loopback game server: the
// player buys a card and taps every called number it can; the strings light, the card calls
// bingo by itself at the room's target, and the server judges the claim by the marks it accepted
// and pays the gift when the centre was daubed on the way.
class LightsRoomRound : public ThemedRoundFixture {
protected:
};

TEST_F(LightsRoomRound, TheStringsReachTheTargetAndTheServerAcceptsTheClaim) {
    enterAndBuy("room_27_special");
    const auto card = playCard<SplRoom22CardView>([](SplRoom22CardView& shown) { return shown.inputOn(); });
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->callMade());
    EXPECT_GE(card->litStrings(), 3);
    EXPECT_EQ(card->counterText(), std::to_string(card->litStrings()) + "/3");
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    EXPECT_EQ(items.isObject() ? items.get(LightsRoomRules::GIFT_ITEM).toInt() : 0, card->giftOpened() ? 1 : 0)
        << "a gift exactly when the centre was opened";
}

}  // namespace
}  // namespace bingo::testing
