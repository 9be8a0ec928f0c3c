#include "GameScreenRoundFixture.h"

#include "bingo/roomextensions/special/rm_05/SplRoom05CardView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the slot-reels room on the real screens against the loopback game server: the
// player buys a card and taps every called number; the reels spin and lock on the card's symbol,
// the card claims bingo by itself once all five are locked, and the server judges the claim by
// the marks it accepted and pays the symbol the card carried.
class ReelsRoomRound : public GameScreenRoundFixture {
protected:
    bool offline() const override { return false; }
};

TEST_F(ReelsRoomRound, FiveLockedReelsClaimAndTheServerAcceptsTheClaim) {
    enter("room_5_special");
    ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room opens on its buy-card screen";
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    const std::size_t summariesBefore = summaries.size();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
    std::shared_ptr<SplRoom05CardView> card;
    bool won = false;
    ASSERT_TRUE(pump([&] {
        if (auto game = screen()) {
            card = std::dynamic_pointer_cast<SplRoom05CardView>(game->getCard(0));
            if (card) {
                for (int number : roomModel()->calledNumbers()) {
                    auto cell = card->getCellByValue(number);
                    if (cell && cell->daubState() == 0 && cell->mouseEnabled()) tap(*cell);
                }
                won = won || card->winAnim() != nullptr;
            }
        }
        return summaries.size() > summariesBefore;
    })) << "the round ends with its summary";
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initialized());
    EXPECT_GE(card->cardSymbol(), 0) << "the server dealt the card its symbol";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    EXPECT_EQ(items.get(std::to_string(card->itemId())).toInt(), 1) << "the symbol the card carried";
}

}  // namespace
}  // namespace bingo::testing
