// The buy-card hints over the real buy-card screen: the focus hole and the arrow land on the slot
// the step names, on the stage, for the 4:3 layout, a wide screen and the device layout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bingo/core/assets/EmbeddedArtClasses.h"
#include "bingo/root/UILayoutDevices.h"
#include "bingo/root/UILayoutPC.h"
#include "bingo/view/room/buycard/BuyCardView.h"
#include "bingo/view/room/gamescreen/GameScreenFixture.h"
#include "bingo/view/tutorial/Arrow.h"
#include "bingo/view/tutorial/FocusLayer.h"
#include "bingo/view/tutorial/MsgBody.h"
#include "bingo/view/tutorial/TutorialStep.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/render/FrameRenderer.h"

namespace bingo::testing {
namespace {

using platform::display::Point;
using platform::display::Rectangle;

struct Screen {
    int scale;
    int screenWidth;  // in stage pixels; wider than 4:3 letterboxes the game sideways
    const char* name;
};

class TutorialHintTargetsTest : public GameScreenFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        setUpAt(GetParam().scale);
        // The tutorial's embedded art, as start-up registers it.
        EmbeddedArtClasses::registerAll();
        if (GetParam().scale == 2)
            UILayoutDevices::initAssets();
        else
            UILayoutPC::initAssets();
        context->mediatorMap()->unmapView(platform::mvc::ClassRef::of<BuyCardView>());
        const int s = GetParam().scale;
        stage->setSize(GetParam().screenWidth, 768 * s);
        game = core::ViewPort::create(root, nullptr, stage, Rectangle(0, 0, 1024 * s, 768 * s),
                                      Rectangle(0, 0, GetParam().screenWidth, 768 * s), false);
        auto ground = std::make_shared<platform::display::Shape>();
        ground->graphics().beginFill(0x3B2A6B);
        ground->graphics().drawRect(0, 0, 1024 * s, 768 * s);
        ground->graphics().endFill();
        game->bgContainer()->addChild(ground);
        player->initData(ModelKeys::model(), *platform::Json::parse(R"({"user_info": {"xp": 1, "level": 1}})"));
        screen = std::make_shared<BuyCardView>();
        screen->init(pool, locale, 4, 10, room);
        screen->bingoPlayer(player);
        game->gameContainer()->addChild(screen);
    }
    void TearDown() override {
        if (step) step->cleanUp();
        if (screen) screen->cleanUp();
        GameScreenFixture::TearDown();
    }
    std::shared_ptr<TutorialStep> hintOver(int id, int cards) {
        auto slot = screen->cardSlot(cards);
        EXPECT_TRUE(slot);
        step = TutorialStep::create(id, TutorialStep::aimedAt(*slot, *game->gameOverlay()));
        game->gameOverlay()->addChild(step);
        step->start();
        return step;
    }
    Rectangle holeOnStage() const {
        auto focus = step->focusLayer();
        const Point a = focus->localToGlobal(Point(focus->holeX(), focus->holeY()));
        const Point b =
            focus->localToGlobal(Point(focus->holeX() + focus->holeWidth(), focus->holeY() + focus->holeHeight()));
        return Rectangle(a.x, a.y, b.x - a.x, b.y - a.y);
    }

    std::shared_ptr<core::ViewPort> game;
    std::shared_ptr<BuyCardView> screen;
    std::shared_ptr<TutorialStep> step;
};

TEST_P(TutorialHintTargetsTest, BuyCardHintsFrameTheirSlotAndPointAtIt) {
    for (const auto& [id, cards] :
         {std::pair{TutorialStep::STEP_1_BUY_CARD, 1}, std::pair{TutorialStep::STEP_8_BUYCARD2, 2}}) {
        SCOPED_TRACE(id);
        hintOver(id, cards);
        const Rectangle slot = screen->cardSlot(cards)->getBounds(stage.get());
        const Rectangle hole = holeOnStage();
        EXPECT_NEAR(hole.x, slot.x, 0.5);
        EXPECT_NEAR(hole.y, slot.y, 0.5);
        EXPECT_NEAR(hole.width, slot.width, 0.5);
        EXPECT_NEAR(hole.height, slot.height, 0.5);
        // The arrow points left at the slot's right middle, a little beside it, and lies within
        // the slots' row: nothing of it over the room's picture above.
        ASSERT_TRUE(step->arrow() && step->arrow()->clip());
        const Point tip = step->arrow()->clip()->localToGlobal(Point(0, 0));
        EXPECT_NEAR(tip.y, slot.y + slot.height / 2, 1);
        EXPECT_GT(tip.x, slot.x + slot.width);
        EXPECT_LT(tip.x, slot.x + slot.width + 30 * GetParam().scale);
        const Point ahead = step->arrow()->clip()->localToGlobal(Point(0, -10));
        EXPECT_LT(ahead.x, tip.x) << "pointing left";
        const Rectangle arrow = step->arrow()->getBounds(stage.get());
        EXPECT_GT(arrow.x, slot.x + slot.width);
        EXPECT_GT(arrow.y, slot.y);
        EXPECT_LT(arrow.y + arrow.height, slot.y + slot.height);
        // The message box sits below the slot.
        ASSERT_TRUE(step->message());
        if (step->message()->numChildren() > 0) {
            EXPECT_GT(step->message()->getBounds(stage.get()).y, slot.y + slot.height);
        }
        if (id == TutorialStep::STEP_1_BUY_CARD && std::string(GetParam().name) == "wide") {
            platform::render::FrameRenderer renderer(GetParam().screenWidth, 768);
            renderer.renderFrame(*stage, nullptr, true);
            renderer.savePng(std::string(BINGO_BINARY_DIR) + "/tutorial_buycard.png");
            if (std::getenv("BINGO_SCREENS"))
                renderer.savePng(std::string(BINGO_SOURCE_DIR) + "/docs/screens/tutorial_buycard.png");
        }
        step->cleanUp();
        step.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TutorialHintTargetsTest,
    ::testing::Values(Screen{1, 1024, "4:3"}, Screen{1, 1366, "wide"}, Screen{2, 2732, "device wide"}),
    [](const auto& info) {
        return std::string(info.param.scale == 2 ? "DeviceWide" : info.param.screenWidth > 1024 ? "Wide" : "FourThree");
    });

}  // namespace
}  // namespace bingo::testing
