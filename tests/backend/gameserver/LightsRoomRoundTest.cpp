#include "GameScreenRoundFixture.h"

#include "bingo/roomextensions/special/rm_22/SplRoom22CardView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/LightsRoomRules.h"

namespace bingo::testing {
namespace {

// A whole round in the lights room on the real screens against the loopback game server: the
// player buys a card and taps every called number it can; the strings light, the card calls
// bingo by itself at the room's target, and the server judges the claim by the marks it accepted
// and pays the gift when the centre was daubed on the way.
class LightsRoomRound : public GameScreenRoundFixture {
protected:
    bool offline() const override { return false; }
};

TEST_F(LightsRoomRound, TheStringsReachTheTargetAndTheServerAcceptsTheClaim) {
    enter("room_27_special");
    ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room opens on its buy-card screen";
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    const std::size_t summariesBefore = summaries.size();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
    std::shared_ptr<SplRoom22CardView> card;
    bool won = false;
    ASSERT_TRUE(pump([&] {
        if (auto game = screen()) {
            card = std::dynamic_pointer_cast<SplRoom22CardView>(game->getCard(0));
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
