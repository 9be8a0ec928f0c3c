/*
 * Checks the hints that help a first-session player: the glow on a called number left undaubed,
 * and the pulse of a winning card's cells and then its button. Each test starts the hints with
 * afterCall, moves the host's clock and reads frames, widths and positions from the display
 * objects. Daubs and claims go through taps on the card, so the hints have to react to the same
 * input as in play.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSTutorialHints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "bingo/view/room/RoomView.h"
#include "bingo/view/room/gamescreen/GameScreenFixture.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/render/PngEncoder.h"

namespace bingo {
namespace {

using platform::display::MovieClip;

// The first-session hints on a game screen with the recorded round's first card, called numbers
// 7, 19, 33, 50, 66, 12 and 71; its first column reads 3, 7, 11, 12, 14.
class OfflineSFSTutorialHintsTest : public testing::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        makeScreen(1);
        addCards(1);
        roomView = std::make_shared<RoomView>("room_1_card4");
        roomView->setGameScreen(testing::ViewKeys::view(), gameScreen);
        root->addChild(roomView);
        // The hints are given nothing but the injector, so the room view is mapped there before
        // they are built.
        injector().mapValue(roomView);
        hints = std::make_unique<OfflineSFSTutorialHints>(context->injector());
    }
    void TearDown() override {
        // Released before the base fixture tears down, because the hints were built on its
        // context's injector.
        hints.reset();
        GameScreenFixture::TearDown();
    }
    // Frame 1 is the glow at rest and a higher frame means it is playing. A missing clip gives -1,
    // which fails both kinds of check instead of passing as "not glowing".
    int glowFrame(int number) const {
        auto clip = std::dynamic_pointer_cast<MovieClip>(cards[0]->getCellByValue(number)->textToDisplay());
        auto glow = clip ? std::dynamic_pointer_cast<MovieClip>(clip->getChildByName("glow")) : nullptr;
        return glow ? glow->currentFrame() : -1;
    }
    // The picture always goes to the build directory. It also replaces the copy under docs/screens
    // when BINGO_SCREENS is set, whatever its value.
    void shoot(const std::string& file) {
        platform::display::BitmapData picture(1024, 768, false, 0xFF000000);
        picture.draw(*stage);
        platform::render::PngEncoder::save(picture, std::string(BINGO_BINARY_DIR) + "/" + file);
        if (std::getenv("BINGO_SCREENS"))
            platform::render::PngEncoder::save(picture, std::string(BINGO_SOURCE_DIR) + "/docs/screens/" + file);
    }
    platform::display::DisplayObjectPtr button() const {
        auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cards[0]->backGround());
        return art->getChildByName("bingoBtn");
    }

    std::shared_ptr<RoomView> roomView;
    std::unique_ptr<OfflineSFSTutorialHints> hints;
};

TEST_F(OfflineSFSTutorialHintsTest, ACalledNumberLeftUndaubedGlowsAfterTheCall) {
    ASSERT_EQ(glowFrame(7), 1);
    // Daubed before afterCall, so 19 is a called number that must stay dark while 7, called as
    // well but untouched, lights up.
    tap(cards[0], 19);
    hints->afterCall();
    host.advance(4000);
    EXPECT_EQ(glowFrame(7), 1) << "not before 4.5 s";
    // Brings the total to 4600 ms, just past the 4.5 s delay.
    host.advance(600);
    EXPECT_GT(glowFrame(7), 1) << "called and undaubed";
    shoot("tutorial_round_glow.png");
    EXPECT_EQ(glowFrame(19), 1) << "daubed before the glow was due";
    EXPECT_EQ(glowFrame(3), 1) << "never called";
    EXPECT_FALSE(hints->bingoHintRunning()) << "no bingo on the card";
}

TEST_F(OfflineSFSTutorialHintsTest, ACardWithABingoPulsesItsCellsThenItsButtonUntilTheClaim) {
    // Marks positions 0 to 4 in the model directly, which completes a line without daubing through
    // the view.
    auto card = room->cards()[0];
    for (int pos = 0; pos < 5; ++pos)
        card->addMarkedNum(testing::ModelKeys::model(), pos, card->getCellByPos(pos)->value());
    ASSERT_TRUE(card->hasABingo());
    auto first = cards[0]->getCellByPos(0);
    const double cellWidth = first->width(), cellX = first->x();
    auto bingo = button();
    const double buttonWidth = bingo->width(), buttonX = bingo->x();

    hints->afterCall();
    ASSERT_TRUE(hints->bingoHintRunning());
    double widest = 0, leftmost = cellX;
    // Covers 900 ms in steps of 20. The button must keep its size for the first 40 steps, 800 ms;
    // the last five are left unchecked because its own pulse may begin there.
    for (int i = 0; i < 45; ++i) {
        host.advance(20);
        widest = std::max(widest, first->width());
        leftmost = std::min(leftmost, first->x());
        if (i < 40) {
            EXPECT_NEAR(bingo->width(), buttonWidth, 0.01) << "the button waits for the cells";
        }
    }
    // Sampled on the tween's ticks: near the grown size, never past it.
    EXPECT_GT(widest, cellWidth + 6) << "the cell grows by 4 on each side";
    // Growing by 4 on each side adds 8 to the width and moves x left by 4, so the cell stays
    // centred; the 0.01 only absorbs rounding.
    EXPECT_LE(widest, cellWidth + 8 + 0.01);
    EXPECT_LT(leftmost, cellX - 3);
    EXPECT_GE(leftmost, cellX - 4 - 0.01);
    host.advance(400);
    EXPECT_NEAR(first->width(), cellWidth, 0.01) << "three pulses, then the cell's own size";
    EXPECT_DOUBLE_EQ(first->x(), cellX);
    // The button pulses on while the claim has not come.
    bool grew = false;
    // One sample above the resting width is enough, since the 40 ms steps can fall anywhere in a
    // pulse.
    for (int i = 0; i < 20; ++i) {
        host.advance(40);
        grew = grew || bingo->width() > buttonWidth + 1;
    }
    EXPECT_TRUE(grew);

    tapBingo(cards[0]);
    EXPECT_FALSE(hints->bingoHintRunning());
    // Time runs on before measuring, so a pulse that survived the claim would show up in the width
    // or position.
    host.advance(400);
    EXPECT_NEAR(bingo->width(), buttonWidth, 0.01) << "the button keeps its own size after the claim";
    EXPECT_DOUBLE_EQ(bingo->x(), buttonX);
    // With this flag set, another call must not start the bingo hint again.
    cards[0]->isBingoForNewUser = true;
    hints->afterCall();
    EXPECT_FALSE(hints->bingoHintRunning()) << "none once the new player has claimed";
}

}  // namespace
}  // namespace bingo
