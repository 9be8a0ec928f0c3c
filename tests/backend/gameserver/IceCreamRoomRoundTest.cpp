#include "GameScreenRoundFixture.h"

#include "bingo/roomextensions/special/rm_13/SplRoom13CardView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the ice-cream room on the real screens against the loopback game server: the
// player buys a card and taps every called number; the cups fill scoop by scoop, the card claims
// bingo by itself once the room's three cups are full, and the server judges the claim by the
// marks it accepted and pays scoops for the full cups.
class IceCreamRoomRound : public GameScreenRoundFixture {
protected:
    bool offline() const override { return false; }
};

TEST_F(IceCreamRoomRound, ThreeFullCupsClaimAndTheServerAcceptsTheClaim) {
    enter("room_17_special");
    ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room opens on its buy-card screen";
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    const std::size_t summariesBefore = summaries.size();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
    std::shared_ptr<SplRoom13CardView> card;
    bool won = false;
    ASSERT_TRUE(pump([&] {
        if (auto game = screen()) {
            card = std::dynamic_pointer_cast<SplRoom13CardView>(game->getCard(0));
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
    EXPECT_TRUE(card->dataSet()) << "the server dealt the card its cups";
    EXPECT_EQ(card->cupsToBeFilled(), 3) << "the room's target";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    EXPECT_GE(items.get("1").toInt(), 3) << "a scoop for every full cup";
}

}  // namespace
}  // namespace bingo::testing
