#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_20/SplRoom20CardView.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the photo room on the real screens against the loopback game server: the
// player buys a card and taps every called number it can; each daub fires the shutter, the daub
// at the card's threshold takes a photo and the card claims bingo with it, and the server judges
// the claim by the daubs it accepted and pays the picture.
class PhotoRoomRound : public ThemedRoundFixture {
protected:
};

TEST_F(PhotoRoomRound, TheCardTakesItsPhotoAndTheServerAcceptsTheClaim) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_21_special"));
    const auto card = playCard<SplRoom20CardView>([](SplRoom20CardView& c) { return c.inputOn(); });
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->photoTaken());
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    EXPECT_EQ(items.isObject() ? items.get("1").toInt() : 0, 1) << "the picture";
}

}  // namespace
}  // namespace bingo::testing
