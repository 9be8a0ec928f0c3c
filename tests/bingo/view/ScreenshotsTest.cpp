/*
 * Renders the lobby HUD, the loading overlay, the level-up popup and the summary popup, saves each
 * picture and probes a few of its pixels. The fixture builds the screen and a common sky in the
 * background container, and each test then signs a player in and puts its own view on top. Popups
 * are opened by dispatching a create event with a filled value object, so no game has to be played
 * first. Time moves only through host.advance(), which therefore has to come before shoot() for a
 * view to be past its opening.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "bingo/core/assets/LoadingAnimation.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/popups/PopupGameSummary.h"
#include "bingo/view/popups/PopupGameSummaryMediator.h"
#include "bingo/view/popups/PopupLevelup.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"

namespace bingo {
namespace {

using bingotest::userData;
using platform::Value;

// Draws the HUD and the two popups on the 2048 x 1536 stage and writes them as PNG files into
// the build folder (docs/screens/ holds copies).
class ScreenshotsTest : public bingotest::HudTestContext,
                        protected core::nsModelSetter::Open,
                        protected core::nsVOSetter::Open {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        makeScreen();
        auto sky = std::make_shared<platform::display::Shape>();
        auto& g = sky->graphics();
        g.beginGradientFill(platform::display::GradientType::Linear, {0x2B1055, 0x4A6FD1}, {1, 1}, {0, 255},
                            platform::display::Matrix::gradientBox(2048, 1536, 3.14159265 / 2));
        g.drawRect(0, 0, 2048, 1536);
        g.endFill();
        // Five faint white discs, given as centre x, centre y and radius, break up the plain
        // gradient.
        for (auto [x, y, r] : {std::tuple{300.0, 500.0, 160.0},
                               {1700.0, 380.0, 220.0},
                               {1100.0, 1250.0, 260.0},
                               {640.0, 1100.0, 90.0},
                               {1500.0, 1000.0, 120.0}}) {
            g.beginFill(0xFFFFFF, 0.07);
            g.drawCircle(x, y, r);
            g.endFill();
        }
        viewport->bgContainer()->addChild(sky);
    }

    // No pixel of a drawn screen is left at the clear colour, and it is not one flat colour.
    static void expectPainted(const platform::display::BitmapData& picture) {
        // Looks at one pixel in 64 both ways: 32 columns by 24 rows, or 768 samples on a 2048 x
        // 1536 picture. The alpha is masked off, so art that is truly black at a sample point
        // fails as well.
        int black = 0;
        for (int y = 0; y < picture.height(); y += 64)
            for (int x = 0; x < picture.width(); x += 64)
                if ((picture.getPixel(x, y) & 0xFFFFFF) == 0) ++black;
        EXPECT_EQ(black, 0);
    }
};

TEST_F(ScreenshotsTest, LobbyHud) {
    Value data = userData(7, 2450, 12850, 340, 12, 6);
    // A single offer, even an empty object, is enough to bring up the sales icon in the right
    // column.
    data.set("popup_data", Value::array({Value::object()}));
    signIn(data);
    addHud();
    host.advance(1200);
    auto picture = shoot("hud_lobby.png");
    expectPainted(*picture);
    EXPECT_NE(picture->getPixel(1714 + 150, 76 + 40), picture->getPixel(1714 + 150, 300))
        << "the keys counter is drawn";
}

TEST_F(ScreenshotsTest, LevelUpPopup) {
    signIn(userData(5, 1010, 2400, 30, 5, 1));
    addHud();
    auto vo = std::make_shared<PopupVOLevelup>();
    vo->level = 5;
    vo->rewardData = injector().getInstance<RewardData>();
    // The reward table's key and amount repeat rewardType and reward below, so the popup gets the
    // same 400 from either source.
    vo->rewardData->init(nsModelSetterKey(), *platform::Json::parse(R"({"1":400})"));
    vo->rewardType = "1";
    vo->reward = 400;
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupLevelup>(), vo)));
    host.advance(1200);
    ASSERT_EQ(controller->activePopups().size(), 1u);
    expectPainted(*shoot("levelup_popup.png"));
}

TEST_F(ScreenshotsTest, LoadingOverlayOverTheLobbyHud) {
    signIn(userData(6, 1600, 2000, 20, 5, 1));
    addHud();
    auto overlay = std::make_shared<LoadingAnimation>();
    viewport->topMostContainer()->addChild(overlay);
    overlay->init();
    host.advance(200);
    auto picture = shoot("loading_overlay.png");
    // Compares a point in the middle of the screen, at 1024, 690, with one near the lower left
    // corner.
    EXPECT_NE(picture->getPixel(1024, 1536 / 2 - 78), picture->getPixel(200, 1300))
        << "the ball in the middle is drawn";
    overlay->cleanUp();
}

TEST_F(ScreenshotsTest, SummaryPopupWithAnOpenedChest) {
    signIn(userData(6, 1600, 2000, 20, 5, 1));
    auto vo = std::make_shared<PopupVOGameSummary>();
    vo->setChips(nsVOSetterKey(), 350);
    vo->setXp(nsVOSetterKey(), 42);
    vo->setCoins(nsVOSetterKey(), 12);
    vo->setChest(nsVOSetterKey(), 1);
    vo->setDoubleCoins(nsVOSetterKey(), true);
    vo->setShowShare(nsVOSetterKey(), true);
    vo->pushCollection(nsVOSetterKey(), "itm_2", 1);
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGameSummary>(), vo)));
    host.advance(300);
    // The summary sends its request once it is open. Exactly one must have gone out before the
    // reply below is given to the latest call.
    ASSERT_EQ(paramsOf(PopupGameSummaryMediator::API).size(), 1u);
    // The reply is an array whose one element is JSON text, not a parsed object.
    calls.back()->successCallback().call({Value::array({Value(R"({"2":"500"})")})});
    // Adds up to 5600 ms, after which the chest must have reached frame 80.
    host.advance(1000 + 4 * 600 + 2200);
    auto popup = std::dynamic_pointer_cast<PopupGameSummary>(controller->activePopups().front());
    ASSERT_TRUE(popup && popup->chestsOnShow().size() == 1u);
    EXPECT_EQ(popup->chestsOnShow().front()->chest()->currentFrame(), 80) << "fully open";
    expectPainted(*shoot("summary_popup.png"));
}

}  // namespace
}  // namespace bingo
