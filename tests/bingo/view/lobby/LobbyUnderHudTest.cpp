// The lobby's room carousel under the HUD's real art in windows wider than the game: the rooms it
// shows stand clear of the top bar, which a wide window stretches, and of the side columns.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "bingo/core/BingoConstants.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/hud/HUDLeftView.h"
#include "bingo/view/hud/HUDRightView.h"
#include "bingo/view/hud/HUDTopView.h"
#include "bingo/view/lobby/LobbySubMenuGpuView.h"
#include "bingo/view/lobby/RoomIcon.h"
#include "bingo/view/lobby/RoomIconData.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/view/gpu/GpuSprite.h"
#include "platform/gpu/Stage.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using platform::Value;
using platform::display::Rectangle;

class LobbyUnderHudTest : public bingotest::HudTestContext {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        context->commandMap()->mapEvent(core::LoadAssetEvent::LOAD_BY_URL,
                                        platform::mvc::ClassRef::of<bingotest::TestLoadByUrlCommand>());
        BingoConstants::UI_SCALE_ENABLED = true;
    }
    void TearDown() override {
        BingoConstants::UI_SCALE_ENABLED = false;
        HudTestContext::TearDown();
    }
    // The tab with the most rooms: the themed rooms' tab.
    Value fullestTab() const {
        const Value records = settings->getSettings("lobbys", "lobby");
        Value fullest;
        std::size_t most = 0;
        for (const auto& id : records.keys()) {
            const auto rooms = platform::Json::parseOr(records.get(id).get("lobby_info").toString(), Value::array());
            if (rooms.length() > most) {
                most = rooms.length();
                fullest = records.get(id);
            }
        }
        return fullest;
    }
};

TEST_F(LobbyUnderHudTest, TheRoomsShownStandClearOfTheHud) {
    struct Window {
        const char* name;
        double width, height;
    };
    // 16:9, and a window so wide that the HUD's stretch stops at its widest.
    for (const Window& w : {Window{"1280x720", 1280, 720}, Window{"2560x1080", 2560, 1080}}) {
        SCOPED_TRACE(w.name);
        // The GPU layer, whose stage starts at the window's left edge, as the game's.
        platform::gpu::Stage gpuStage(4096, 1536);
        auto gpu = std::make_shared<core::GpuSprite>();
        gpuStage.addChild(gpu);
        auto game = BingoViewPort::create(root, gpu, stage, Rectangle(0, 0, 2048, 1536),
                                          Rectangle(0, 0, w.width, w.height), false);
        viewport = game;
        env->setNative(core::GameEnvironment::KEY_VIEWPORT, viewport);
        signIn(bingotest::userData(14, bingotest::levelStart(14)));
        auto view = addHud();
        ASSERT_GT(view->top()->scale(), 1) << "the top bar is stretched across the window";

        auto carousel = std::make_shared<LobbySubMenuGpuView>(fullestTab());
        carousel->init({settings, locale, pool, context->eventDispatcher(), player, game, nullptr});
        carousel->show();
        // The ring stands in the game area, as the HUD's layer does.
        const auto* area = carousel->ringContainer()->parent();
        const auto& layer = viewport->hudContainer();
        const Rectangle hud[] = {view->top()->getBounds(layer.get()), view->left()->getBounds(layer.get()),
                                 view->right()->getBounds(layer.get())};
        const char* const parts[] = {"top bar", "left column", "right column"};
        int shown = 0;
        for (const auto& slot : carousel->slots()) {
            if (!slot->data() || slot->alpha() <= 0) continue;
            ASSERT_TRUE(slot->data()->pictureShown()) << slot->data()->roomId();
            ++shown;
            const Rectangle room = slot->getBounds(area);
            for (int i = 0; i < 3; ++i) {
                EXPECT_FALSE(room.intersects(hud[i])) << "room " << slot->data()->roomId() << " at position "
                                                      << slot->menuPosition() << " meets the " << parts[i];
            }
        }
        EXPECT_GE(shown, 3) << "the centre room and its two neighbours show";
        carousel->cleanUp();
        removeHud();
        game->cleanUp();
        gpu->removeFromParent();
    }
}

}  // namespace
}  // namespace bingo
