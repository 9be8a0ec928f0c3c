/*
 * Compares, pixel by pixel, a masked strip drawn normally with the same strip while a
 * SplRoom05StripPicture stands in for it. SetUp builds the strip, its window and the card on a
 * small stage; draw renders that stage and apart measures how far two frames differ. A picture is
 * made from the strip, follows it when place is called, and gives the strip's own drawing back
 * when destroyed.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05StripPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/FrameRenderer.h"

namespace bingo::testing {
namespace {

using namespace platform::display;

// A strip of symbols behind a rounded window, on a card whose place and scale put everything
// between device pixels.
class SplRoom05StripPictureTest : public ::testing::Test {
protected:
    static constexpr int W = 160, H = 140;

    void SetUp() override {
        auto card = std::make_shared<Sprite>();
        card->setX(10.3);
        card->setY(7.6);
        card->setScaleX(1.05);
        card->setScaleY(1.05);
        const std::uint32_t colours[] = {0xC0392B, 0x27AE60, 0x2980B9, 0xF1C40F, 0x8E44AD, 0xC0392B};
        auto back = std::make_shared<Shape>();
        back->graphics().beginFill(0xF5E6C8);
        back->graphics().drawRoundRect(0, 0, 84, 6 * 74.5, 8, 8);
        back->graphics().endFill();
        strip->addChild(back);
        for (int i = 0; i < 6; ++i) {
            auto symbol = std::make_shared<Shape>();
            // Slightly transparent, so the backing colour shows through and blending is compared
            // too.
            symbol->graphics().beginFill(colours[i], 0.9);
            symbol->graphics().drawCircle(42, 37.25 + i * 74.5, 24.3);
            symbol->graphics().endFill();
            strip->addChild(symbol);
        }
        // One and a half symbols up: the window shows the lower half of symbol 1 and the upper
        // half of symbol 2, so a symbol border is in view.
        strip->setY(-74.5 * 1.5);
        auto window = std::make_shared<Shape>();
        window->graphics().beginFill(0);
        window->graphics().drawRoundRect(0, 0, 84, 74.5, 16, 16);
        window->graphics().endFill();
        card->addChild(strip);
        card->addChild(window);
        // The window is a child of the card, not of the strip, so it stays in place while the
        // strip moves behind it.
        strip->setMask(window);
        stage->addChild(card);
    }

    std::vector<std::uint32_t> draw() const {
        // A new renderer for each call, so no frame depends on what was drawn before it.
        platform::render::FrameRenderer renderer(W, H, 1);
        renderer.renderFrame(*stage, nullptr, true);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                pixels.push_back(renderer.frame()->getPixel32(x, y));
        return pixels;
    }

    // The largest difference of one colour channel between two frames.
    static int apart(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int most = 0;
        // Both frames must be the same size, as they are when they come from draw. The channels
        // are cast to int before subtracting, since an unsigned difference below zero would wrap
        // round.
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                               static_cast<int>((b[i] >> shift) & 0xFF)));
        return most;
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(W, H);
    std::shared_ptr<Sprite> strip = std::make_shared<Sprite>();
};

// Shown where the strip lies after whole-pixel moves, the picture looks as the strip's own
// drawing there (a shade apart where edges are smoothed), which comes back once it goes.
TEST_F(SplRoom05StripPictureTest, LooksAsTheStripWhereverItMovesInWholePixels) {
    const double start = strip->y();
    for (int pixels : {0, 3, -40, 77}) {
        // Back to the same start each time, because the picture is made there and the move is
        // measured from there.
        strip->setY(start);
        std::optional<SplRoom05StripPicture> picture;
        picture.emplace(strip);
        // The strip's y is in card units, and the card is scaled by 1.05: 3 device pixels are 3 /
        // 1.05, about 2.86 units.
        strip->setY(start + pixels / 1.05);
        // Must come after the strip has moved, or the picture would be compared at the old place.
        picture->place();
        ASSERT_TRUE(picture->shown()) << pixels;
        const auto shown = draw();
        // Destroying the picture with the strip left where it is makes the next draw show the
        // strip's own drawing at the same spot.
        picture.reset();
        EXPECT_LE(apart(shown, draw()), 2) << "moved " << pixels << " pixels";
    }
}

TEST_F(SplRoom05StripPictureTest, ATurnedStripKeepsItsOwnDrawing) {
    strip->setRotation(3);
    // Drawn before the picture exists; a difference of exactly 0 afterwards shows that making one
    // for a turned strip changes nothing on the stage.
    const auto drawn = draw();
    SplRoom05StripPicture picture(strip);
    EXPECT_FALSE(picture.shown());
    EXPECT_EQ(apart(drawn, draw()), 0);
}

}  // namespace
}  // namespace bingo::testing
