#include "GameScreenRoundFixture.h"

#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCardView.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// Whole rounds in the romance room on the real screens, against the loopback game server and,
// for the level-3 player, the offline one: the player buys a card and taps every called number;
// the figures walk, the card claims bingo by itself once both have arrived, and the server
// judges the claim by the marks it saw.
class RomanceRoomRound : public GameScreenRoundFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool offline() const override { return GetParam(); }
};

TEST_P(RomanceRoomRound, TheCardClaimsWhenTheCoupleMeetsAndTheServerAccepts) {
    enter("room_24_special");
    ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room opens on its buy-card screen";
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    EXPECT_TRUE(roomModel()->hasHowToPlayPopup());
    for (const auto& popup : popups) {
        auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
        EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
    }
    const std::size_t summariesBefore = summaries.size();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
    std::shared_ptr<SplRoom2014RomanceCardView> card;
    bool won = false;
    ASSERT_TRUE(pump([&] {
        if (auto game = screen()) {
            card = std::dynamic_pointer_cast<SplRoom2014RomanceCardView>(game->getCard(0));
            if (card) {
                for (int number : roomModel()->calledNumbers()) {
                    auto cell = card->getCellByValue(number);
                    if (cell && cell->daubState() == 0 && cell->mouseEnabled()) tap(*cell);
                }
                // A good bingo starts with the proposal; the win overlay follows it.
                won = won || card->proposal() != nullptr || card->winAnim() != nullptr;
            }
        }
        return summaries.size() > summariesBefore;
    })) << "the round ends with its summary";
    ASSERT_TRUE(card) << "the room's own card";
    EXPECT_EQ(roomModel()->cards()[0]->dimensions(), (std::vector<int>{4, 4, 4, 4, 4})) << "5 columns of 4";
    // Each column's four numbers come from its own fifteen, offline as online.
    const auto& columns = roomModel()->cards()[0]->cells();
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (const auto& cell : columns[c])
            EXPECT_TRUE(cell->value() > static_cast<int>(c) * 15 && cell->value() <= static_cast<int>(c + 1) * 15)
                << "column " << c << " holds " << cell->value();
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    if (won) {
        EXPECT_EQ(card->position(SplRoom2014RomanceCardModel::BOY)[0], 4);
        EXPECT_EQ(card->position(SplRoom2014RomanceCardModel::GIRL)[0], 4);
    }
    EXPECT_TRUE(won) << "the server accepted the claim";
}

INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, RomanceRoomRound, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Offline" : "Online"; });

}  // namespace
}  // namespace bingo::testing
