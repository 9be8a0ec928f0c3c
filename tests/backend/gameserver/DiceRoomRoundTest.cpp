#include "DiceRoomFixture.h"

#include "bingo/roomextensions/special/rm_06/SplRoom06CardView.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06RoomModel.h"
#include "bingo/view/room/gamescreen/GameScreenView.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/DiceMatchRules.h"

namespace bingo::testing {
namespace {

// A whole round in the dice-match room on the real screens against the loopback game server: the
// player buys a card and taps every called number; each mark rolls its row's die to the value the
// server dealt, the card claims bingo by itself on its fifth match (or a full card), and the
// server judges the claim by replaying the marks it accepted and pays the face of the last match.
class DiceRoomRound : public DiceRoomFixture {};

TEST_F(DiceRoomRound, FiveMatchesClaimAndTheServerPaysAFace) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_6_special"));
    ASSERT_TRUE(std::dynamic_pointer_cast<SplRoom06RoomModel>(roomModel()));
    bool placed = false;
    const auto card = playCard<SplRoom06CardView>({}, [&](SplRoom06CardView& shown) {
        if (placed) return;
        placed = true;
        // The card, wider than the standard one by its dice column, stands clear of the chart.
        auto* chart = dynamic_cast<platform::display::DisplayObject*>(screen()->numberChart());
        ASSERT_TRUE(chart);
        const auto cardBox = shown.getBounds(stage.get());
        EXPECT_LE(cardBox.x + cardBox.width, chart->getBounds(stage.get()).x);
        EXPECT_GE(cardBox.x, 0);
    });
    EXPECT_TRUE(placed) << "the card was shown";
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initialized());
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    EXPECT_TRUE(card->matchesCount() == DiceMatchRules::MATCHES || card->marksCounted() == DiceMatchRules::CELLS)
        << "the card was complete";
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    int faces = 0;
    for (int face = 1; face <= DiceMatchRules::FACES; ++face)
        faces += items.get(std::to_string(face)).toInt();
    EXPECT_EQ(faces, 1) << "one face for the win";
}

}  // namespace
}  // namespace bingo::testing
