#include "GameScreenRoundFixture.h"

#include "bingo/roomextensions/special/rm_19/SplRoom19CardView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the diver room on the real screens against the loopback game server: the
// player buys a card and taps every called number it can; the diver shoots coins into the chest,
// the card claims bingo by itself once it holds the room's target, and the server judges the
// claim by playing the marks it accepted and pays the pearls the card shot.
class DiverRoomRound : public GameScreenRoundFixture {
protected:
    bool offline() const override { return false; }
};

TEST_F(DiverRoomRound, TheChestFillsAndTheServerAcceptsTheClaim) {
    enter("room_19_special");
    ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room opens on its buy-card screen";
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    const std::size_t summariesBefore = summaries.size();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
    std::shared_ptr<SplRoom19CardView> card;
    bool won = false;
    int pearls = 0;
    ASSERT_TRUE(pump([&] {
        if (auto game = screen()) {
            card = std::dynamic_pointer_cast<SplRoom19CardView>(game->getCard(0));
            if (card && card->inputOn()) {
                for (int number : roomModel()->calledNumbers()) {
                    auto cell = card->getCellByValue(number);
                    if (cell && cell->daubState() == 0 && cell->mouseEnabled() && card->inputOn()) tap(*cell);
                }
            }
            if (card) pearls = card->pearlCollected();
            won = won || (card && card->winAnim() != nullptr);
        }
        return summaries.size() > summariesBefore;
    })) << "the round ends with its summary";
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->cardInitialized());
    EXPECT_EQ(card->totalCoinsToCollect(), 12) << "the target of the room's settings";
    ASSERT_TRUE(card->bingoMade()) << "the chest reached the target";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    EXPECT_EQ(items.isObject() ? items.get("1").toInt() : 0, pearls) << "the pearls the card shot";
}

}  // namespace
}  // namespace bingo::testing
