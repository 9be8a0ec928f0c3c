// The login choice over the start-up sky, drawn on the 2048 x 1536 stage and written as a PNG into
// the build folder (docs/screens/ holds a copy).
#include <gtest/gtest.h>

#include "bingo/device/view/PopupLoginOptions.h"
#include "bingo/support/HudTestContext.h"
#include "core/GameEnvironment.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"

namespace bingo {
namespace {

class LoginChoiceScreenshotTest : public bingotest::HudTestContext {
protected:
    // Adds the three colour channels and drops the alpha, so the result runs from 0 to 765. For
    // example, 0x4A6FD1 gives 74 + 111 + 209 = 394.
    static int brightness(std::uint32_t colour) {
        return static_cast<int>(((colour >> 16) & 0xFF) + ((colour >> 8) & 0xFF) + (colour & 0xFF));
    }
};

TEST_F(LoginChoiceScreenshotTest, BothChoicesAreBevelledButtonsInsideTheirPanel) {
    makeScreen();
    env->set(core::GameEnvironment::KEY_SCREEN_WIDTH, platform::Value(2048));
    env->set(core::GameEnvironment::KEY_SCREEN_HEIGHT, platform::Value(1536));
    auto sky = std::make_shared<platform::display::Shape>();
    auto& g = sky->graphics();
    g.beginGradientFill(platform::display::GradientType::Linear, {0x2B1055, 0x4A6FD1}, {1, 1}, {0, 255},
                        platform::display::Matrix::gradientBox(2048, 1536, 3.14159265 / 2));
    g.drawRect(0, 0, 2048, 1536);
    g.endFill();
    // The sky joins the stage before the popup does, so the popup is drawn on top of it.
    stage->addChild(sky);
    auto choice = std::make_shared<PopupLoginOptions>();
    choice->init();
    stage->addChild(choice);
    auto picture = shoot("login_choice.png");

    // A first child that is not a container casts to null, and the check below ends the test
    // before it is used.
    auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(choice->getChildAt(0));
    ASSERT_TRUE(art);
    for (const char* name : {"guestBtn", "fbBtn"}) {
        auto button = art->getChildByName(name);
        ASSERT_TRUE(button) << name;
        // The bounds are taken in stage coordinates because the pixels below are read from a
        // picture of the stage. Bounds in the button's own space would point at the wrong pixels.
        const auto at = button->getBounds(stage.get());
        const int x = static_cast<int>(at.x + at.width / 2);
        // A lighter top edge over the button's colour, not one flat fill.
        const auto top = picture->getPixel(x, static_cast<int>(at.y + at.height * 0.1));
        const auto low = picture->getPixel(x, static_cast<int>(at.y + at.height * 0.85));
        // The margin of 60 is spread over three channels, about 20 for each. One flat fill gives
        // equal sums and fails.
        EXPECT_GT(brightness(top), brightness(low) + 60) << name;
    }
    const auto guest = art->getChildByName("guestBtn")->getBounds(stage.get());
    const auto fb = art->getChildByName("fbBtn")->getBounds(stage.get());
    EXPECT_LT(guest.right(), fb.x) << "the two choices stand side by side";
}

}  // namespace
}  // namespace bingo
