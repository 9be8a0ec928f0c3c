/*
 * Drives the HUD add and remove command through real events and checks both places where the HUD
 * is known: the injector's mapping and the viewport's HUD layer. The two have to change together,
 * and a remove with no HUD present must do nothing.
 */
#include <gtest/gtest.h>

#include "bingo/commands/app/UICommandAddRemoveHUD.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/support/HudTestContext.h"

namespace bingo {
namespace {

class UICommandAddRemoveHUDTest : public bingotest::HudTestContext {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        makeScreen();
        screen = BingoViewPort::create(root, nullptr, stage, platform::display::Rectangle(0, 0, 2048, 1536),
                                       platform::display::Rectangle(0, 0, 2048, 1536), false);
        // The command has to find this viewport, since the test counts the children of its HUD
        // layer.
        injector().mapValue<BingoViewPort>(screen);
        signIn(bingotest::userData(5, 1200));
        for (const char* type : {BingoUIEvent::ADD_HUD, BingoUIEvent::REMOVE_HUD})
            context->commandMap()->mapEvent(type, platform::mvc::ClassRef::of<UICommandAddRemoveHUD>());
    }
    std::shared_ptr<BingoViewPort> screen;
};

TEST_F(UICommandAddRemoveHUDTest, OneHudAtATimeInTheHudLayer) {
    // Counted first, so the checks hold whatever the layer already contains.
    const std::size_t before = screen->hudContainer()->numChildren();
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ADD_HUD, std::make_shared<VOHUDCreate>()));
    ASSERT_TRUE(injector().hasMapping<HUDView>());
    // This reference keeps the view alive after its removal, so its parent can still be read.
    auto shown = injector().getInstance<HUDView>();
    EXPECT_EQ(shown->parent(), screen->hudContainer().get());
    EXPECT_EQ(screen->hudContainer()->numChildren(), before + 1);

    // The lobby takes the HUD down twice when it comes back from a room: the second finds none.
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::REMOVE_HUD));
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::REMOVE_HUD));
    EXPECT_FALSE(injector().hasMapping<HUDView>());
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_EQ(screen->hudContainer()->numChildren(), before);
}

}  // namespace
}  // namespace bingo
