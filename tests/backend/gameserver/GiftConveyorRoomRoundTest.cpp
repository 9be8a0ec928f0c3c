#include "GameScreenRoundFixture.h"

#include "bingo/roomextensions/special/rm_17/SplRoom17CardView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the gift-conveyor room on the real screens against the loopback game server:
// the player buys a card and taps every called number it can; the conveyor carries the gifts to
// the elf, the card claims bingo by itself once he has the room's three (or the card is full),
// and the server judges the claim by running the conveyor through the marks it accepted.
class GiftConveyorRoomRound : public GameScreenRoundFixture {
protected:
    bool offline() const override { return false; }
};

TEST_F(GiftConveyorRoomRound, TheElfGetsTheGiftsAndTheServerAcceptsTheClaim) {
    enter("room_22_special");
    ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room opens on its buy-card screen";
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    const std::size_t summariesBefore = summaries.size();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
    std::shared_ptr<SplRoom17CardView> card;
    bool won = false;
    ASSERT_TRUE(pump([&] {
        if (auto game = screen()) {
            card = std::dynamic_pointer_cast<SplRoom17CardView>(game->getCard(0));
            if (card && !card->claimed()) {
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
    EXPECT_TRUE(card->cardInitialized());
    EXPECT_EQ(card->target(), 3) << "the target of the room's settings";
    ASSERT_TRUE(card->claimed()) << "the elf got his gifts or the card was full";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    EXPECT_EQ(items.isObject() ? items.get("1").toInt() : 0, 1) << "the gift item";
}

}  // namespace
}  // namespace bingo::testing
