#include "GameScreenRoundFixture.h"

#include "bingo/roomextensions/special/rm_15/SplRoom15CardView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the plane room on the real screens against the loopback game server: the
// player buys a card and taps every called number; each mark rolls the cell's die and the plane
// flies, the card claims by itself once it has visited three cities, and the server judges the
// claim by flying the dice it dealt over the marks it accepted.
class PlaneRoomRound : public GameScreenRoundFixture {
protected:
    bool offline() const override { return false; }
};

TEST_F(PlaneRoomRound, ThePlaneVisitsItsCitiesAndTheServerAcceptsTheClaim) {
    enter("room_15_special");
    ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room opens on its buy-card screen";
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    EXPECT_EQ(roomModel()->getNumberChartData().size(), 4u) << "numbers 1-60 in four columns";
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    const std::size_t summariesBefore = summaries.size();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
    std::shared_ptr<SplRoom15CardView> card;
    bool won = false;
    ASSERT_TRUE(pump([&] {
        if (auto game = screen()) {
            card = std::dynamic_pointer_cast<SplRoom15CardView>(game->getCard(0));
            if (card && card->mouseChildren())
                for (int number : roomModel()->calledNumbers()) {
                    auto cell = card->getCellByValue(number);
                    if (cell && cell->daubState() == 0 && cell->mouseEnabled()) tap(*cell);
                }
            won = won || (card && card->winAnim() != nullptr);
        }
        return summaries.size() > summariesBefore;
    })) << "the round ends with its summary";
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initDone());
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    EXPECT_GE(card->approvedCities().size(), 3u);
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    EXPECT_EQ(items.get(std::to_string(card->itemId())).toInt(), 1) << "the souvenir the card carried";
}

}  // namespace
}  // namespace bingo::testing
