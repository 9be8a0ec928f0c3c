/*
 * Shows one of two advert offers on shared art, choosing the label and picture by icon id. A tap
 * is passed on as the usual icon click, then the art is disabled and a delayed call enables it
 * again.
 */
#include "bingo/view/hud/HUDIconWatchVideo.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

using platform::display::DisplayObjectContainer;

namespace {

constexpr int kCreditsId = 15;

}  // namespace

HUDIconWatchVideo::HUDIconWatchVideo() {
    _skipDisplayAlign = true;
}

void HUDIconWatchVideo::setAsset(const platform::display::DisplayObjectPtr& display) {
    if (!display) return;
    const double scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    // The art's size is fixed while its position follows the layout: a scale of 2 gives (70, 70)
    // but still 1.4.
    display->setScaleX(1.4);
    display->setScaleY(1.4);
    addDisplay(display);
    display->setX(35 * scale);
    display->setY(35 * scale);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(display);
    auto mc = art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("mc")) : nullptr;
    if (mc) {
        if (auto txt = std::dynamic_pointer_cast<platform::display::TextField>(mc->getChildByName("txt"))) {
            txt->setText(std::string("Free ") + (_id == kCreditsId ? "Credits" : "Coins"));
        }
        if (auto icon = std::dynamic_pointer_cast<platform::display::MovieClip>(mc->getChildByName("iconMc"))) {
            // Frame 1 goes with the credits id and frame 2 with every other id, matching the label
            // above.
            icon->gotoAndStop(_id == kCreditsId ? 1 : 2);
        }
    }
    listenToClick(display);
    if (art) art->setMouseChildren(false);
    if (auto sprite = std::dynamic_pointer_cast<platform::display::Sprite>(display)) sprite->setButtonMode(true);
}

void HUDIconWatchVideo::clickListener(platform::events::Event& event) {
    // A disabled icon dispatches nothing, so no second delayed call is started while the first is
    // pending.
    if (!_display || !_display->mouseEnabled()) return;
    HUDIconButton::clickListener(event);
    core::UIUtils::enableDisplay(_display, false);
    // The delayed call may outlive the icon, so it holds a weak pointer; after cleanUp _display is
    // null and the call does nothing.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    platform::tween::TweenEngine::shared().delayedCall(REENABLE_SECONDS, [weak] {
        auto self = std::dynamic_pointer_cast<HUDIconWatchVideo>(weak.lock());
        if (self && self->_display) core::UIUtils::enableDisplay(self->_display, true);
    });
}

}  // namespace bingo
