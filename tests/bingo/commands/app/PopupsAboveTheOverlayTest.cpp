// The popups a player must always be able to answer, on the real popup queue and art: the exit
// popup and the error popups lie above the loading overlay, even one asked for after them, and
// a second back press closes an open exit popup.
#include <gtest/gtest.h>

#include "bingo/commands/app/CmdBackKeyHandler.h"
#include "bingo/commands/app/CmdCoreLoadingScreenAddRemove.h"
#include "bingo/commands/app/CmdErrorEvent.h"
#include "bingo/core/assets/LoadingAnimation.h"
#include "bingo/device/events/AirNativeEvent.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/lobby/LobbyView.h"
#include "core/events/GameErrorEvent.h"

namespace bingo {
namespace {

using platform::Value;
using platform::mvc::ClassRef;

class PopupsAboveTheOverlayTest : public bingotest::HudTestContext {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        makeScreen();
        injector().mapValue<core::ViewPort>(viewport);
        auto& map = *context->commandMap();
        map.mapEvent(AirNativeEvent::BACK_KEY_CLICK, ClassRef::of<CmdBackKeyHandler>());
        map.mapEvent(core::GameErrorEvent::ERROR, ClassRef::of<CmdErrorEvent>());
        for (const char* type : {BingoEvent::LOADING_ANIMATION_ADD, BingoEvent::LOADING_ANIMATION_REMOVE})
            map.mapEvent(type, ClassRef::of<CmdCoreLoadingScreenAddRemove>());
        injector().mapValue<LobbyView>(std::make_shared<LobbyView>());
    }

    void back() { dispatch(std::make_shared<AirNativeEvent>(AirNativeEvent::BACK_KEY_CLICK)); }
    void overlayAdd() { dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD)); }

    // The open popup and the overlay share the top-most layer, the popup drawn (and hit) first.
    bool popupAboveOverlay() {
        auto popup = controller->activePopups().back();
        auto overlay = injector().getInstance<LoadingAnimation>();
        auto* layer = viewport->topMostContainer().get();
        if (!overlay || popup->parent() != layer || overlay->parent() != layer) return false;
        return layer->getChildIndex(popup.get()) > layer->getChildIndex(overlay.get());
    }
};

TEST_F(PopupsAboveTheOverlayTest, TheExitPopupStaysAboveTheOverlayAndASecondBackCloses) {
    overlayAdd();
    host.advance(100);
    back();
    host.advance(600);
    ASSERT_EQ(controller->activePopups().size(), 1u);
    EXPECT_TRUE(popupAboveOverlay()) << "above the overlay shown before it";

    // Released and asked for again while the popup is open: it still goes below.
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    overlayAdd();
    host.advance(100);
    ASSERT_TRUE(injector().hasMapping<LoadingAnimation>());
    EXPECT_TRUE(popupAboveOverlay()) << "above the overlay shown after it";

    back();
    host.advance(600);
    EXPECT_TRUE(controller->activePopups().empty()) << "the second back press closes it";
    back();
    host.advance(600);
    EXPECT_EQ(controller->activePopups().size(), 1u) << "and the next one asks again";
}

TEST_F(PopupsAboveTheOverlayTest, AnErrorPopupStaysAboveAnOverlayAskedForAfterIt) {
    dispatch(std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_AMF_FAULT, Value("IO Error")));
    host.advance(600);
    ASSERT_EQ(controller->activePopups().size(), 1u);
    overlayAdd();
    host.advance(100);
    ASSERT_TRUE(injector().hasMapping<LoadingAnimation>());
    EXPECT_TRUE(popupAboveOverlay());
}

}  // namespace
}  // namespace bingo
