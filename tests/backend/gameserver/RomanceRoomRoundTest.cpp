#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCardView.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// Whole rounds in the romance room on the real screens, against the loopback game server and,
// for the level-3 player, the offline one: the player buys a card and taps every called number;
// the figures walk, the card claims bingo by itself once both have arrived, and the server
// judges the claim by the marks it saw.
class RomanceRoomRound : public ThemedRoundFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool offline() const override { return GetParam(); }
};

TEST_P(RomanceRoomRound, TheCardClaimsWhenTheCoupleMeetsAndTheServerAccepts) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_24_special"));
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    EXPECT_TRUE(roomModel()->hasHowToPlayPopup());
    // A good bingo starts with the proposal; the win overlay follows it.
    const auto card = playCard<SplRoom2014RomanceCardView>(
        {}, [&](SplRoom2014RomanceCardView& c) { won = won || c.proposal() != nullptr; });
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
