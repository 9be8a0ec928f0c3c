#include "GameScreenRoundFixture.h"

#include "bingo/roomextensions/special/rm_18/SplRoom18CardView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the prince room on the real screens against the loopback game server: the
// player buys a card and taps every called number; each mark makes its figure jump, the card
// claims by itself once both have made four jumps, and the server judges the claim by the marks
// it accepted.
class PrinceRoomRound : public GameScreenRoundFixture {
protected:
    bool offline() const override { return false; }
};

TEST_F(PrinceRoomRound, BothFiguresArriveAndTheServerAcceptsTheClaim) {
    enter("room_18_special");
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
    std::shared_ptr<SplRoom18CardView> card;
    bool won = false;
    ASSERT_TRUE(pump([&] {
        if (auto game = screen()) {
            card = std::dynamic_pointer_cast<SplRoom18CardView>(game->getCard(0));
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
    // The win follows the prince's proposal, which may still be playing when the summary comes.
    if (!won) won = pump([&] { return card->winAnim() != nullptr; });
    EXPECT_TRUE(won) << "the server accepted the claim";
    EXPECT_TRUE(card->loveShown()) << "the proposal played before the win";
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    EXPECT_EQ(items.get("1").toInt(), 1) << "the room's item";
}

}  // namespace
}  // namespace bingo::testing
