#include "GameScreenRoundFixture.h"

#include "bingo/roomextensions/special/rm_20/SplRoom20CardView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the photo room on the real screens against the loopback game server: the
// player buys a card and taps every called number it can; each daub fires the shutter, the daub
// at the card's threshold takes a photo and the card claims bingo with it, and the server judges
// the claim by the daubs it accepted and pays the picture.
class PhotoRoomRound : public GameScreenRoundFixture {
protected:
    bool offline() const override { return false; }
};

TEST_F(PhotoRoomRound, TheCardTakesItsPhotoAndTheServerAcceptsTheClaim) {
    enter("room_21_special");
    ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room opens on its buy-card screen";
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    const std::size_t summariesBefore = summaries.size();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
    std::shared_ptr<SplRoom20CardView> card;
    bool won = false;
    ASSERT_TRUE(pump([&] {
        if (auto game = screen()) {
            card = std::dynamic_pointer_cast<SplRoom20CardView>(game->getCard(0));
            if (card && card->inputOn()) {
                for (int number : roomModel()->calledNumbers()) {
                    auto cell = card->getCellByValue(number);
                    if (cell && cell->daubState() == 0 && cell->mouseEnabled() && card->inputOn()) tap(*cell);
                }
            }
            won = won || (card && card->winAnim() != nullptr);
        }
        return summaries.size() > summariesBefore;
    })) << "the round ends with its summary";
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->photoTaken());
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    EXPECT_EQ(items.isObject() ? items.get("1").toInt() : 0, 1) << "the picture";
}

}  // namespace
}  // namespace bingo::testing
