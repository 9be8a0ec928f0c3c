/*
 * Renders the gem room's card into PNG files at chosen moments: mid-blast, during the win and
 * after daubs. The fixture is set up at scale 2 with the room's background as the bottom layer,
 * and gemCard supplies the card that the tests then tap. Only the last test measures pixels; the
 * others check state and save a picture.
 */
#include <gtest/gtest.h>

#include "bingo/roomextensions/special/rm_03/GemRoomFixture.h"
#include "bingo/roomextensions/special/rm_03/SplRoom03CellModel.h"
#include "platform/display/TextField.h"
#include "platform/render/FrameRenderer.h"

namespace bingo::testing {
namespace {

using namespace platform::display;

// Draws the gem room's cards on the 2048 x 1536 stage over the room's own background and writes
// PNGs into the build folder (docs/screens/rm_03_*.png are copies of these).
class SplRoom03ScreenshotTest : public GemRoomFixture {
protected:
    void SetUp() override {
        // Scale 2 goes with the 2x background art created below.
        setUpGemRoom(2);
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/assets/art/bg_room_03.json");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto library = platform::art::ArtLibraryReader::read(text, &error);
        ASSERT_TRUE(library) << error;
        space.define(library);
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(space.getDefinition("RoomBg03_2x")->create());
        ASSERT_TRUE(art);
        // Index 0 puts the background beneath whatever root holds already and the card added
        // later.
        root->addChildAt(art->getChildByName("bg"), 0);
    }

    std::shared_ptr<SplRoom03CardView> gemCard(double x) {
        // One gem in each row: 20, 16, 12, 3 and 9 lie in rows 0 to 4 by id % 5.
        auto card = joinCard(cardRecord({{12, SplRoom03CellModel::GEM_TYPE_RED},
                                         {3, SplRoom03CellModel::GEM_TYPE_BLUE},
                                         {20, SplRoom03CellModel::GEM_TYPE_YELLOW},
                                         {16, SplRoom03CellModel::GEM_TYPE_GREEN},
                                         {9, SplRoom03CellModel::GEM_TYPE_PINK}}));
        card->setX(x);
        card->setY(200);
        card->setScale(1.7);
        return card;
    }

    void shoot(const std::string& file) {
        platform::render::FrameRenderer renderer(2048, 1536);
        renderer.renderFrame(*stage, nullptr, true);
        EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + file));
    }
};

TEST_F(SplRoom03ScreenshotTest, MidRoundWithAGemBlastingItsRow) {
    auto card = gemCard(560);
    // None of these cells holds a gem, and none lies in row 2, so gem 12 later blasts a row with
    // no earlier daubs.
    for (int id : {0, 6, 18, 24})
        callAndTap(card, id);
    host.advance(300);
    callAndTap(card, 12);
    host.advance(130);
    ASSERT_EQ(card->blastsRunning(), 1u) << "caught mid-blast";
    shoot("rm_03_round.png");
}

TEST_F(SplRoom03ScreenshotTest, TheWin) {
    auto card = gemCard(560);
    // Both are gems, so rows 3 and 2 are blasted before the win is played.
    for (int id : {3, 12})
        callAndTap(card, id);
    ASSERT_TRUE(blastsEnd(card));
    card->playBingoAnim(ViewKeys::view(), 1);
    host.advance(1500);
    shoot("rm_03_win.png");
    ASSERT_TRUE(card->winAnim());
}

// The daub hides the gem and the number art, and carries the number itself: a magenta disc with
// the number in white, the cell's own; a cell not daubed shows none of it.
TEST_F(SplRoom03ScreenshotTest, ADaubShowsItsNumber) {
    auto card = gemCard(560);
    // Cells 9 and 12 are gems, so rows 4 and 2 are daubed whole. With 0, 6 and 18 that makes 13
    // daubed cells and 12 plain ones for the colour check.
    const std::vector<int> marks = {0, 6, 18, 24, 9, 12};
    for (int id : marks)
        callAndTap(card, id);
    ASSERT_TRUE(blastsEnd(card));
    host.advance(500);
    for (int id : marks) {
        auto dauber = std::dynamic_pointer_cast<DisplayObjectContainer>(card->getCellByPos(id)->dauber());
        ASSERT_TRUE(dauber) << id;
        auto field = std::dynamic_pointer_cast<TextField>(dauber->getChildByName("txt"));
        ASSERT_TRUE(field) << id;
        // For cell 12 the text is 2 x 15 + 2 + 1 = 33.
        EXPECT_EQ(field->text(), std::to_string(numberAt(id))) << id;
    }
    platform::render::FrameRenderer renderer(1024 * artScale, 768 * artScale);
    renderer.renderFrame(*stage, nullptr, true);
    for (int id = 0; id < CELLS; ++id) {
        auto cell = card->getCellByPos(id);
        ASSERT_TRUE(cell) << id;
        const auto ink = cellInk(renderer, *cell);
        // The cell's state picks the check, so cells daubed by a blast are measured as well as the
        // tapped ones.
        if (card->getCellByPos(id)->daubState() != CellView::DAUB_TYPE_UNDAUBD) {
            EXPECT_GT(ink.magenta, 0.4) << "daubed cell " << id;
            EXPECT_GT(ink.white, 0.03) << "its number on the daub, cell " << id;
        } else {
            EXPECT_LT(ink.magenta, 0.05) << "cell " << id;
        }
    }
    EXPECT_TRUE(renderer.savePng(std::string(BINGO_BINARY_DIR) + "/rm_03_daubed.png"));
}

}  // namespace
}  // namespace bingo::testing
