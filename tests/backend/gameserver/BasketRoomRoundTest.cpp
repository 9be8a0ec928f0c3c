#include "GameScreenRoundFixture.h"

#include "bingo/roomextensions/special/rm_16/SplRoom16CardView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/BasketRoomRules.h"

namespace bingo::testing {
namespace {

// A whole round in the gems-and-baskets room on the real screens against the loopback game
// server: the player buys a card and taps every called number it can; gems fly into their
// baskets, the card calls bingo by itself as its full baskets reach the room's target, and the
// server judges the claim by the marks it accepted and pays the room's gem.
class BasketRoomRound : public GameScreenRoundFixture {
protected:
    bool offline() const override { return false; }
};

TEST_F(BasketRoomRound, TheBasketsReachTheTargetAndTheServerAcceptsTheClaim) {
    enter("room_28_special");
    ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room opens on its buy-card screen";
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    const std::size_t summariesBefore = summaries.size();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
    std::shared_ptr<SplRoom16CardView> card;
    bool won = false;
    ASSERT_TRUE(pump([&] {
        if (auto game = screen()) {
            card = std::dynamic_pointer_cast<SplRoom16CardView>(game->getCard(0));
            if (card && !card->callMade()) {
                for (int number : roomModel()->calledNumbers()) {
                    auto cell = card->getCellByValue(number);
                    if (cell && cell->daubState() == 0 && cell->mouseEnabled()) tap(*cell);
                }
            }
            won = won || (card && card->winAnim() != nullptr);
        }
        return summaries.size() > summariesBefore;
    })) << "the round ends with its summary";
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
