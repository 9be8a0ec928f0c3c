#include "GameScreenRoundFixture.h"

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardView.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09RoomModel.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11RoomModel.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// Whole rounds in the walker rooms on the real screens against the loopback game server: the
// player buys a card and taps every called number; the walker digs, the card claims bingo by
// itself with its route, and the server judges that route over the cells it saw marked.
class WalkerRoomRound : public GameScreenRoundFixture, public ::testing::WithParamInterface<const char*> {
protected:
    bool offline() const override { return false; }
};

TEST_P(WalkerRoomRound, TheCardClaimsItsRouteAndTheServerAcceptsIt) {
    enter(GetParam());
    ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room opens on its buy-card screen";
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    const std::size_t summariesBefore = summaries.size();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
    std::shared_ptr<SplRoomPFCardView> card;
    bool won = false;
    ASSERT_TRUE(pump([&] {
        if (auto game = screen()) {
            card = std::dynamic_pointer_cast<SplRoomPFCardView>(game->getCard(0));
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
    EXPECT_TRUE(card->initialized()) << "the server dealt the room's hidden sets";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the route";
}

INSTANTIATE_TEST_SUITE_P(Rooms, WalkerRoomRound, ::testing::Values("room_9_special", "room_11_special"));

}  // namespace
}  // namespace bingo::testing
