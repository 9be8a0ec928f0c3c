// The error popup of a lost remote call over the lobby's HUD, drawn on the 2048 x 1536 stage and
// written as a PNG into the build folder (docs/screens/ holds a copy).
#include <gtest/gtest.h>

#include "bingo/commands/app/CmdErrorEvent.h"
#include "bingo/core/view/popups/MediatorsListBasePopups.h"
#include "bingo/support/HudTestContext.h"
#include "core/events/GameErrorEvent.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"

namespace bingo {
namespace {

using platform::Value;

class ErrorPopupScreenshotTest : public bingotest::HudTestContext {};

TEST_F(ErrorPopupScreenshotTest, LostRemoteCallOverTheLobby) {
    makeScreen();
    auto sky = std::make_shared<platform::display::Shape>();
    auto& g = sky->graphics();
    g.beginGradientFill(platform::display::GradientType::Linear, {0x2B1055, 0x4A6FD1}, {1, 1}, {0, 255},
                        platform::display::Matrix::gradientBox(2048, 1536, 3.14159265 / 2));
    g.drawRect(0, 0, 2048, 1536);
    g.endFill();
    viewport->bgContainer()->addChild(sky);
    for (const auto& pair : MediatorsListBasePopups().getList())
        context->mediatorMap()->mapView(pair.viewClass, pair.mediatorClass);
    context->commandMap()->mapEvent(core::GameErrorEvent::ERROR, platform::mvc::ClassRef::of<CmdErrorEvent>());
    signIn(bingotest::userData(7, 2450, 12850, 340, 12, 6));
    addHud();
    host.advance(600);
    dispatch(std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_AMF_FAULT, Value("NetStatus Error")));
    host.advance(1200);
    ASSERT_EQ(controller->activePopups().size(), 1u) << "the popup is up";
    shoot("error_popup.png");
}

}  // namespace
}  // namespace bingo
