/*
 * Checks how the viewport fits the game to a screen, builds its tiled GPU backgrounds and takes
 * screenshots, and how profile pictures hide during a capture. Each test makes a Game, which
 * installs the test environment, fills the 2x layout and creates the viewport for one screen size.
 * Expected numbers follow from the applied scale, the smaller of the width and height ratios.
 * Captures announce their start and end on the context bus, which profile picture holders join
 * when they are made, so the bus must be in the environment before them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

#include "bingo/core/BingoConstants.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/core/view/FbProfilePic.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/root/UILayoutDevices.h"
#include "core/TestEnvironment.h"
#include "core/view/gpu/GpuImage.h"
#include "platform/crypto/Base64.h"
#include "platform/display/Shape.h"
#include "platform/gpu/Stage.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/PngEncoder.h"

namespace bingo {

// Stands where BingoUtils would: hands a picture to the holder.
class FbProfilePicAccess {
public:
    static void addPic(FbProfilePic& holder, const platform::display::DisplayObjectPtr& pic) { holder.addPic(pic); }
};

}  // namespace bingo

using bingo::BingoViewPort;
using platform::display::Rectangle;

namespace {

// The shape is drawn from its own origin and then moved, so x and y are its position in the parent
// and can be compared with game coordinates.
std::shared_ptr<platform::display::Shape> square(std::uint32_t colour, double x, double y, double size) {
    auto s = std::make_shared<platform::display::Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, size, size);
    s->setX(x);
    s->setY(y);
    return s;
}

// A 2048 x 1536 game (art scale 2) on a screen of the given size, with a context bus in the environment.
struct Game {
    // Installed as the first member, ahead of everything that may look the environment up, and
    // removed again in the destructor.
    std::shared_ptr<coretest::TestEnvironment> env = coretest::TestEnvironment::install();
    std::shared_ptr<platform::events::EventDispatcher> bus = std::make_shared<platform::events::EventDispatcher>();
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<core::FlashSprite> root = std::make_shared<core::FlashSprite>();
    std::shared_ptr<core::GpuSprite> gpu = std::make_shared<core::GpuSprite>();
    std::shared_ptr<BingoViewPort> viewport;

    // The layout is filled and the bus registered before the viewport is created. Screen sizes are
    // in real pixels, while the game rectangle stays at 2048 x 1536.
    Game(int screenW, int screenH) : stage(std::make_shared<platform::display::Stage>(screenW, screenH)) {
        bingo::UILayoutDevices::init();
        env->setObject(testkeys::Keys::gameEnv(), core::GameEnvironment::KEY_CONTEXT_DISPATCHER, bus);
        stage->addChild(root);
        viewport = BingoViewPort::create(root, gpu, stage, Rectangle(0, 0, 2048, 1536),
                                         Rectangle(0, 0, screenW, screenH), false);
    }
    ~Game() { coretest::TestEnvironment::uninstall(); }

    // Background art: one big blue square of the game's size.
    static platform::display::DisplayObjectPtr art() {
        auto holder = std::make_shared<core::FlashSprite>();
        // The square is also 2048 high, more than the game's 1536, so blue reaches every edge of
        // the background.
        holder->addChild(square(0x0000FF, 0, 0, 2048));
        return holder;
    }
};

// Takes the size from the texture and not from the node, so the result is in the picture's own
// pixels. The node must be a GpuImage.
Rectangle tileRect(const platform::gpu::NodePtr& node) {
    auto* image = dynamic_cast<core::GpuImage*>(node.get());
    return {image->x(), image->y(), double(image->texture()->width()), double(image->texture()->height())};
}

}  // namespace

TEST(BingoViewPort, BackgroundTilesCoverTheScreenWithOverlap) {
    Game g(1024, 768);
    g.viewport->addLobbyBg(Game::art());
    ASSERT_EQ(g.viewport->bingoBgContainer()->numChildren(), 1);
    auto bg = std::dynamic_pointer_cast<core::GpuSprite>(g.viewport->bingoBgContainer()->getChildAt(0));
    EXPECT_DOUBLE_EQ(bg->x(), 0) << "the game's own aspect: not widened";
    EXPECT_DOUBLE_EQ(bg->y(), 0);
    // Tiles are drawn at screen resolution, k = 0.5, so the sprite is enlarged by 1 / k = 2 to
    // fill game units again.
    EXPECT_DOUBLE_EQ(bg->scaleX(), 2);
    ASSERT_EQ(bg->numChildren(), 4);
    // k = 0.5: the tiles of a 1024 x 768 picture.
    EXPECT_EQ(tileRect(bg->getChildAt(0)), Rectangle(0, 0, 727, 548));
    // x is 0.5 * 1024 - 10 = 502 and the width 0.7 * 1024 = 716.8, rounded to 717. The left tile
    // is 726.8, rounded to 727, so the two columns share the pixels from 502 to 726.
    EXPECT_EQ(tileRect(bg->getChildAt(1)), Rectangle(502, 0, 717, 548));
    EXPECT_EQ(tileRect(bg->getChildAt(2)), Rectangle(502, 374, 717, 538));
    EXPECT_EQ(tileRect(bg->getChildAt(3)), Rectangle(0, 374, 727, 538));
    // getPixel32 puts alpha in the top byte, so 0xFF0000FF is opaque blue.
    auto pixels = dynamic_cast<core::GpuImage*>(bg->getChildAt(2).get())->sourceBitmapData();
    EXPECT_EQ(pixels->getPixel32(10, 10), 0xFF0000FFu) << "tiles hold the drawn art";
}

TEST(BingoViewPort, EveryTileShowsItsOwnPartOfTheArt) {
    Game g(1024, 768);
    auto art = std::dynamic_pointer_cast<core::FlashSprite>(Game::art());
    // At k = 0.5 the red square covers pixels 550..649 x 400..499, inside all four tiles.
    art->addChild(square(0xFF0000, 1100, 800, 200));
    g.viewport->addLobbyBg(art);
    auto bg = std::dynamic_pointer_cast<core::GpuSprite>(g.viewport->bingoBgContainer()->getChildAt(0));
    for (int i = 0; i < bg->numChildren(); ++i) {
        const Rectangle tile = tileRect(bg->getChildAt(i));
        auto pixels = dynamic_cast<core::GpuImage*>(bg->getChildAt(i).get())->sourceBitmapData();
        // Turns a position in the whole picture into one inside the tile. For tile 2 at (502,
        // 374), the point (550, 400) becomes (48, 26).
        const auto at = [&](int x, int y) { return pixels->getPixel32(x - int(tile.x), y - int(tile.y)); };
        EXPECT_EQ(at(550, 400), 0xFFFF0000u) << "tile " << i;
        EXPECT_EQ(at(649, 499), 0xFFFF0000u) << "tile " << i;
        // One pixel outside the red square must be blue again, so a tile whose art is shifted by a
        // single pixel fails.
        EXPECT_EQ(at(549, 400), 0xFF0000FFu) << "tile " << i;
        EXPECT_EQ(at(650, 500), 0xFF0000FFu) << "tile " << i;
        // Corners that only one tile holds.
        for (auto [x, y] : {std::pair{1000, 20}, {1000, 700}, {20, 700}}) {
            // Tile 1 holds the first point, tile 2 the second and tile 3 the third. Tile 0 holds
            // none of them and is checked by the red square alone.
            if (tile.contains(x, y)) {
                EXPECT_EQ(at(x, y), 0xFF0000FFu) << "tile " << i << " at " << x << ", " << y;
            }
        }
    }
}

TEST(BingoViewPort, WideScreenBackgroundIsWidenedOverTheSideBands) {
    // The GPU stage as the start-up makes it: the game widened by a fifth on each side.
    auto gpuStage = std::make_shared<platform::gpu::Stage>(2868, 2150);
    gpuStage->setViewPort({-410, -307, 2868, 2150});
    // The current stage is a process-wide raw pointer to a local object, so it is cleared again
    // after rendering, before gpuStage goes away.
    platform::gpu::Stage::setCurrent(gpuStage.get());
    // The height decides here: 1080 / 1536 = 0.703125 is smaller than 1920 / 2048. The game is
    // then 1440 pixels wide, which leaves (1920 - 1440) / 2 = 240 on each side.
    Game g(1920, 1080);  // scale 0.703125, bands of 240 pixels
    gpuStage->addChild(g.gpu);
    g.viewport->addRoomBg(Game::art());
    g.viewport->hudContainer()->addChild(square(0xFF0000, 0, 0, 100));
    platform::render::FrameRenderer renderer(1920, 1080);
    renderer.renderFrame(*g.stage, gpuStage.get());
    renderer.savePng(std::string(BINGO_BINARY_DIR) + "/wide_screen_background.png");
    platform::gpu::Stage::setCurrent(nullptr);
    EXPECT_EQ(renderer.frame()->getPixel(10, 540), 0x0000FFu) << "the left band shows the background";
    EXPECT_EQ(renderer.frame()->getPixel(1910, 1070), 0x0000FFu) << "and so does the right one";
    // The red square starts at pixel 240 and is about 70 pixels wide, so x = 250 lies inside it
    // and x = 230 still lies in the left band.
    EXPECT_EQ(renderer.frame()->getPixel(250, 10), 0xFF0000u) << "the classic layers start at the game's edge";
    EXPECT_EQ(renderer.frame()->getPixel(230, 10), 0x0000FFu);

    auto bg = std::dynamic_pointer_cast<core::GpuSprite>(g.viewport->bingoBgContainer()->getChildAt(0));
    // In game units a band is about 341.33, so e is about 1.3333. The background grows by e in
    // both directions to keep its shape, which moves it up by (2048 - 1536) / 2 = 256.
    const double band = 240 / 0.703125, e = (2 * band + 2048) / 2048;
    EXPECT_NEAR(bg->x(), -band, 1e-9);
    EXPECT_NEAR(bg->y(), -(1536 * e - 1536) / 2, 1e-9);
    // The tile resolution includes the widening: 0.703125 * 1.3333 = 0.9375, so tile 1 starts at
    // 950 and tile 0 is 1354 pixels wide.
    const double k = 0.703125 * e;
    EXPECT_EQ(tileRect(bg->getChildAt(1)).x, std::round(0.5 * 2048 * k - 10));
    EXPECT_EQ(tileRect(bg->getChildAt(0)).width, std::round(0.7 * 2048 * k + 10));
}

// The holder shows one background at a time. The lobby's is built once and comes back as the same
// object, while a room's is cleaned up as soon as another background takes its place.
TEST(BingoViewPort, LobbyBackgroundIsKeptRoomBackgroundsAreCleanedUp) {
    Game g(1024, 768);
    const auto& holder = g.viewport->bingoBgContainer();
    g.viewport->addLobbyBg(Game::art());
    auto lobby = holder->getChildAt(0);
    g.viewport->addLobbyBg(Game::art());
    EXPECT_EQ(holder->getChildAt(0), lobby) << "a later source is ignored";

    g.viewport->addRoomBg(Game::art());
    auto room = std::dynamic_pointer_cast<core::GpuSprite>(holder->getChildAt(0));
    // Keeps a tile as well, to show that cleaning the background reaches its children and not just
    // the sprite.
    auto roomTile = std::dynamic_pointer_cast<core::GpuImage>(room->getChildAt(0));
    EXPECT_EQ(holder->numChildren(), 1);
    g.viewport->addRoomBg(Game::art());
    EXPECT_TRUE(room->isCleaned());
    EXPECT_TRUE(roomTile->isCleaned());
    auto second = std::dynamic_pointer_cast<core::GpuSprite>(holder->getChildAt(0));
    // Called without art, this brings back the lobby background that was kept.
    g.viewport->addLobbyBg();
    EXPECT_TRUE(second->isCleaned());
    EXPECT_EQ(holder->getChildAt(0), lobby);
    EXPECT_FALSE(std::dynamic_pointer_cast<core::GpuSprite>(lobby)->isCleaned());
}

TEST(BingoViewPort, ReportButtonSitsOnTheDebugLayersLeftEdge) {
    // The flag is static and only needed while the viewport is created, so it is switched off
    // again at once to leave the other tests as they were.
    bingo::BingoConstants::UI_SCALE_ENABLED = true;
    Game g(2960, 1440);
    bingo::BingoConstants::UI_SCALE_ENABLED = false;
    auto button = std::make_shared<core::FlashSprite>();
    g.viewport->addReportBtn(button);
    EXPECT_EQ(button->parent(), g.viewport->debugLayer()->left.get());
    // The scale is 1440 / 1536 = 0.9375, so each band is 520 pixels or about 554.67 game units.
    // The anchor moves out by 409.6, a fifth of the game's width of 2048.
    EXPECT_DOUBLE_EQ(g.viewport->debugLayer()->left->x(), -409.6) << "anchors were moved to the screen edges";
}

TEST(BingoViewPort, ScreenshotLeavesOutGpuLayerDebugLayerAndProfilePictures) {
    Game g(1280, 960);  // applied scale 0.625
    g.viewport->hudContainer()->addChild(square(0xFF0000, 100, 100, 100));
    g.viewport->debugLayer()->addChild(square(0x00FF00, 1000, 100, 200));
    auto pic = std::make_shared<bingo::FbProfilePic>();
    pic->setX(300);
    pic->setY(300);
    // This black square takes index 0 in the holder, so the index check further down can tell
    // whether the face returns on top of it.
    pic->addChild(square(0x000000, 0, 0, 10));
    auto face = square(0x00FF00, 0, 0, 100);
    bingo::FbProfilePicAccess::addPic(*pic, face);
    g.viewport->gameContainer()->addChild(pic);
    g.viewport->addLobbyBg(Game::art());
    // Stays at -1 if the end event never arrives, which keeps a missing event apart from a face
    // that was still visible.
    int hidden = -1;
    g.bus->addEventListener(
        bingo::BingoEvent::SCREENSHOT_START, [&](platform::events::Event&) {}, false, -1);
    // Priority 1 lets this listener run before the holder puts the face back, so it sees the state
    // that held during the drawing.
    g.bus->addEventListener(
        bingo::BingoEvent::SCREENSHOT_END, [&](platform::events::Event&) { hidden = face->parent() ? 0 : 1; }, false,
        1);

    std::string base64 = g.viewport->getScreenShotBase64(600);
    EXPECT_EQ(hidden, 1) << "the picture was out of the display while drawing";
    EXPECT_EQ(face->parent(), pic.get());
    EXPECT_EQ(pic->getChildIndex(face), 1) << "back on top of its holder";

    auto jpeg = platform::crypto::Base64::decode(base64);
    ASSERT_TRUE(jpeg);
    ASSERT_GT(jpeg->size(), 4u);
    // 0xFF 0xD8 are the two bytes that open every JPEG stream.
    EXPECT_EQ((*jpeg)[0], 0xFF);
    EXPECT_EQ((*jpeg)[1], 0xD8);
    jpeg_decompress_struct info{};
    jpeg_error_mgr err{};
    // The error manager has to be set before jpeg_create_decompress, which may already report
    // through it. It must also outlive info.
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg->data(), jpeg->size());
    ASSERT_EQ(jpeg_read_header(&info, TRUE), JPEG_HEADER_OK);
    // 600 / 1280 = 0.46875 is rounded to 0.47. Then 1280 * 0.47 = 601.6 and 960 * 0.47 = 451.2 are
    // cut to 601 and 451.
    EXPECT_EQ(info.image_width, 601u) << "about the requested width: 1280 x 0.47";
    EXPECT_EQ(info.image_height, 451u);
    jpeg_destroy_decompress(&info);

    // Unlike the base64 capture, this call leaves the profile picture in place, as the green
    // sample below shows.
    auto picture = g.viewport->getScreenshotToReportIssue(600);
    platform::render::PngEncoder::save(*picture, std::string(BINGO_BINARY_DIR) + "/issue_screenshot.png");
    // Game units become screenshot pixels in two steps, the applied scale and then the rounded
    // reduction. The point (150, 150) lands on pixel (44, 44).
    const double f = 0.625 * 0.47;
    auto at = [&](double gameX, double gameY) { return picture->getPixel(int(gameX * f), int(gameY * f)); };
    EXPECT_EQ(at(150, 150), 0xFF0000u) << "the HUD is drawn";
    // This point lies inside the green debug square and over the blue background, so white shows
    // that both were left out.
    EXPECT_EQ(at(1100, 200), 0xFFFFFFu) << "neither the debug layer nor the GPU background";
    EXPECT_EQ(at(350, 350), 0x00FF00u) << "outside a capture the picture is there";

    // Without a width the picture keeps the full screen size.
    auto full = g.viewport->getScreenshotToReportIssue();
    EXPECT_EQ(full->width(), 1280);
    EXPECT_EQ(full->height(), 960);
    auto blurred = g.viewport->getScreenshotToReportIssue(600, true);
    // Samples the left edge of the red square, where a blur mixes red with the white beside it.
    // The middle of the square could look the same in both pictures.
    EXPECT_NE(blurred->getPixel(int(100 * f), int(150 * f)), picture->getPixel(int(100 * f), int(150 * f)))
        << "the blur softens the HUD's edge";
}

TEST(BingoViewPort, ScreenshotWithoutContextBusStillWorks) {
    Game g(1024, 768);
    // The bus leaves the environment before the holder is made, so the holder has nothing to
    // listen to. The bus object itself lives on in g.bus, and the event sent on it below must have
    // no effect.
    g.env->set(core::GameEnvironment::KEY_CONTEXT_DISPATCHER, platform::Value(nullptr));
    auto pic = std::make_shared<bingo::FbProfilePic>();
    auto face = square(0x00FF00, 0, 0, 100);
    bingo::FbProfilePicAccess::addPic(*pic, face);
    EXPECT_FALSE(g.viewport->getScreenShotBase64(300).empty());
    g.bus->dispatchEvent(std::make_shared<bingo::BingoEvent>(bingo::BingoEvent::SCREENSHOT_START));
    EXPECT_EQ(face->parent(), pic.get()) << "a holder made without a bus never hides its picture";
}

TEST(FbProfilePic, CleanUpDropsThePictureAndStopsListening) {
    Game g(1024, 768);
    auto pic = std::make_shared<bingo::FbProfilePic>();
    auto face = square(0x00FF00, 0, 0, 100);
    bingo::FbProfilePicAccess::addPic(*pic, face);
    // The events are sent by hand, without a capture, so hiding and restoring are tested apart
    // from the viewport.
    g.bus->dispatchEvent(std::make_shared<bingo::BingoEvent>(bingo::BingoEvent::SCREENSHOT_START));
    EXPECT_EQ(face->parent(), nullptr);
    g.bus->dispatchEvent(std::make_shared<bingo::BingoEvent>(bingo::BingoEvent::SCREENSHOT_END));
    EXPECT_EQ(face->parent(), pic.get());
    pic->cleanUp();
    EXPECT_EQ(pic->pic(), nullptr);
    // A listener left on the bus would outlast the cleaned holder and still be called by the next
    // capture.
    EXPECT_FALSE(g.bus->hasEventListener(bingo::BingoEvent::SCREENSHOT_START));
    EXPECT_TRUE(pic->isCleaned());
}
