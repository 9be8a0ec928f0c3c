#include "bingo/roomextensions/special/rm_06/DiceRoomFixture.h"

namespace bingo::testing {
namespace {

// Draws the dice-match room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_06_*.png are copies of these).
class SplRoom06ScreenshotTest : public DiceRoomFixture {
protected:
    void SetUp() override { setUpDiceRoom(2); }
};

TEST_F(SplRoom06ScreenshotTest, DiceRollingToAMatch) {
    addBackground("bg_room_06", "RoomBg06");
    std::vector<int> values;
    for (int id = 0; id < DiceMatchRules::CELLS; ++id)
        values.push_back((id * 7 + id / 5) % DiceMatchRules::FACES + 1);
    auto card = joinCard(diceRecord(values, {0, 6, 12, 3, 9}));
    card->setX(500);
    card->setY(280);
    card->setScale(1.6);
    callAndTap(card, 19);  // row 4 rolls
    callAndTap(card, 16);  // row 1 rolls
    host.advance(200);
    shoot("rm_06_round.png");
    EXPECT_TRUE(card->die(1)->rolling());
}

}  // namespace
}  // namespace bingo::testing
