/*
 * Puts the login artwork on screen and turns clicks on its two named buttons into UserLoginEvents
 * dispatched by the popup itself. init finds the buttons and keeps their listener ids, which
 * cleanUp needs to detach them.
 */
#include "bingo/device/view/PopupLoginOptions.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/assets/EmbeddedAssets_Core.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/GameEnvironment.h"
#include "core/events/UserLoginEvent.h"
#include "platform/art/ArtClass.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"

namespace bingo {

void PopupLoginOptions::init() {
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    // The scale is cut to a whole number: 2 gives "LOGIN_POPUP_2x", and 1.5 gives
    // "LOGIN_POPUP_1x".
    auto cls = EmbeddedAssets_Core::getClass("LOGIN_POPUP_" + std::to_string(static_cast<int>(s)) + "x");
    _art = cls ? cls->create() : nullptr;
    auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(_art);
    // Without container artwork the popup stays empty, and cleanUp finds no buttons to detach.
    if (!art) return;
    UILayout::fitToScreen(*art);
    addChild(art);
    _guestBtn = art->getChildByName("guestBtn");
    _fbBtn = art->getChildByName("fbBtn");
    auto raise = [this](const char* type) {
        return [this, type](platform::events::Event&) { dispatchEvent(std::make_shared<core::UserLoginEvent>(type)); };
    };
    if (_guestBtn)
        _guestListener = _guestBtn->addEventListener(platform::display::MouseEvent::CLICK, raise(CLICK_GUEST));
    if (_fbBtn) _fbListener = _fbBtn->addEventListener(platform::display::MouseEvent::CLICK, raise(CLICK_FB));
}

void PopupLoginOptions::cleanUp() {
    if (_guestBtn && _guestListener) _guestBtn->removeEventListener(_guestListener);
    if (_fbBtn && _fbListener) _fbBtn->removeEventListener(_fbListener);
    // Zero stands for no listener, so a repeated cleanUp removes nothing twice.
    _guestListener = _fbListener = 0;
    _guestBtn.reset();
    _fbBtn.reset();
    _art.reset();
    FlashSprite::cleanUp();
}

}  // namespace bingo
