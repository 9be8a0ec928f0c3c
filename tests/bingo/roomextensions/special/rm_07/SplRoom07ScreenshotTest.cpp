/*
 * Renders the bomb room in chosen moments of a round and saves each frame as a PNG, with a few
 * checks on the card beside each picture. SetUp enters the room and lays the background behind
 * everything, bombCard joins a card at a fixed place and size, and the tests then call numbers and
 * advance the host's clock until the wanted moment is on stage. The pattern test also reads the
 * rendered pixels back, so it judges colours as well as positions.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "bingo/roomextensions/special/rm_07/BombRoomFixture.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CellModel.h"
#include "platform/render/FrameRenderer.h"

namespace bingo::testing {
namespace {

using namespace platform::display;

// Draws the bomb room's cards on the 2048 x 1536 stage over the room's own background and writes
// PNGs into the build folder (docs/screens/rm_07_*.png are copies of these).
class SplRoom07ScreenshotTest : public BombRoomFixture {
protected:
    void SetUp() override {
        setUpBombRoom(2);
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/bg_room_07.json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto library = platform::art::ArtLibraryReader::read(text, &error);
        ASSERT_TRUE(library) << error;
        // The library has to be defined in the space first, because the lookup of RoomBg07_2x on
        // the next line goes through that space.
        space.define(library);
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(space.getDefinition("RoomBg07_2x")->create());
        ASSERT_TRUE(art);
        // Index 0 puts the background under whatever the root already holds and under the cards
        // that join later.
        root->addChildAt(art->getChildByName("bg"), 0);
    }

    // Joins a card with the same hidden cells each time, given as cell id and type, so the
    // pictures stay comparable. The item goes into the record before the join because the card is
    // built from it; the default 0 leaves the treasure out.
    std::shared_ptr<SplRoom07CardView> bombCard(double x, int item = 0) {
        auto record = cardRecord({{3, 1}, {17, 1}, {11, 2}, {0, 3}, {23, 3}});
        record.set("item_id", item);
        auto card = joinCard(record, {});
        card->setX(x);
        card->setY(220);
        card->setScale(1.6);
        return card;
    }

    void shoot(const std::string& file) {
        platform::render::FrameRenderer renderer(2048, 1536);
        renderer.renderFrame(*stage, nullptr, true);
        EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + file));
    }
};

TEST_F(SplRoom07ScreenshotTest, MidRoundWithArmedBombsACountingDetonatorAndABlast) {
    auto card = bombCard(560);
    for (int id : {3, 17, 0, 5, 9})
        callAndTap(card, id);
    draw(70);
    draw(71);
    draw(72);
    host.advance(60);
    // Cell 20 is tapped after draws 70 to 72, so a single further draw, 73, comes between its mark
    // and the picture, and its count has just begun.
    callAndTap(card, 20);
    draw(73);
    host.advance(30);
    shoot("rm_07_round.png");
    EXPECT_EQ(card->bombCell(20)->state(), 2) << "the new detonator counts";
}

TEST_F(SplRoom07ScreenshotTest, TheWinShowsTheTreasure) {
    auto card = bombCard(560, 1);
    for (int id : {3, 6, 12})
        callAndTap(card, id);
    host.advance(3000);
    // The treasure must already be showing before the win is played, since the win is meant to
    // reveal the item that the record named.
    EXPECT_GT(card->itemFrame(), 0) << "the treasure's shadow is under the cells";
    card->playBingoAnim(ViewKeys::view(), 1);
    host.advance(1500);
    shoot("rm_07_win.png");
    ASSERT_TRUE(card->winAnim());
}

// Only a full card wins here, though blasts complete whole lines on the way: the card shows the
// room's winning shape, a ribbon with the all-lit 5 x 5 grid over the cells, through the round.
TEST_F(SplRoom07ScreenshotTest, TheCardShowsItsFullCardPattern) {
    auto card = bombCard(560);
    for (int id : {3, 17, 0, 5, 9})
        callAndTap(card, id);
    host.advance(500);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(card->backGround());
    auto panel = art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("staticMc")) : nullptr;
    auto shape = panel ? panel->getChildByName("winShapeMc") : nullptr;
    ASSERT_TRUE(shape);
    const auto box = shape->getBounds(stage.get());
    // The right side is half the width of five cells, both measured in stage units so that the
    // card's scale of 1.6 cancels out.
    EXPECT_GT(box.width, 0.5 * card->getCellByPos(0)->hitArea()->getBounds(stage.get()).width * 5)
        << "as wide as half the grid";
    for (int id = 0; id < 5; ++id)
        EXPECT_LE(box.y + box.height, card->getCellByPos(id)->hitArea()->getBounds(stage.get()).y + 1)
            << "clear of the first row, cell " << id;
    platform::render::FrameRenderer renderer(2048, 1536);
    renderer.renderFrame(*stage, nullptr, true);
    int magenta = 0, gold = 0, total = 0;
    // The box is in stage units, which match the pixels of the 2048 x 1536 frame one to one. Four
    // pixels are left off each side so that blended edges don't count.
    for (int y = static_cast<int>(box.y) + 4; y < static_cast<int>(box.y + box.height) - 4; ++y)
        for (int x = static_cast<int>(box.x) + 4; x < static_cast<int>(box.x + box.width) - 4; ++x) {
            // The pixel is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
            const std::uint32_t p = renderer.frame()->getPixel(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            ++total;
            // Each condition adds 1 or 0. A pixel of (200, 40, 120) counts as magenta, as its red
            // leads its blue by 80; one of (255, 200, 60) counts as gold.
            magenta += r > 150 && g < 80 && b > 50 && r - b > 40;
            gold += r > 230 && g > 170 && b < 110;
        }
    ASSERT_GT(total, 0);
    EXPECT_GT(static_cast<double>(magenta) / total, 0.4) << "the ribbon";
    // This asks for more than 100 gold pixels in all, an average of over four for each square.
    EXPECT_GT(gold, 25 * 4) << "the grid's 25 lit squares";
    EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/rm_07_pattern.png"));
}

}  // namespace
}  // namespace bingo::testing
