/*
 * Drives an icon whose art is handed over after construction. setAsset has to come before the two
 * text setters, which look their fields up inside that art, and the click handler lets one tap
 * through before disabling the art.
 */
#include "bingo/view/hud/HUDIconPromo.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/utils/UIUtils.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace bingo {

using platform::display::DisplayObjectContainer;
using platform::display::TextField;

HUDIconPromo::HUDIconPromo() {
    // The art is placed by setAsset itself, so the base must not centre it.
    _skipDisplayAlign = true;
}

void HUDIconPromo::setAsset(const platform::display::DisplayObjectPtr& display) {
    if (!display) return;
    const double scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    display->setScaleX(0.2 * scale);
    display->setScaleY(0.2 * scale);
    addDisplay(display);
    // With an overall scale of 2 the art is drawn at 0.4 and placed at (70, 70).
    display->setX(35 * scale);
    display->setY(35 * scale);
    listenToClick(display);
    // Nested clips no longer take the mouse, so the art as a whole is the click target.
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(display)) container->setMouseChildren(false);
    if (auto sprite = std::dynamic_pointer_cast<platform::display::Sprite>(display)) sprite->setButtonMode(true);
}

void HUDIconPromo::setDesc(const std::string& text) {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    // Each missing step in the chain gives null, and the text is then dropped.
    auto mc = art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("mc")) : nullptr;
    if (auto field = mc ? std::dynamic_pointer_cast<TextField>(mc->getChildByName("txt")) : nullptr)
        field->setText(text);
}

void HUDIconPromo::setTitle(const std::string& text) {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    if (auto field = art ? std::dynamic_pointer_cast<TextField>(art->getChildByName("titleTxt")) : nullptr) {
        field->setText(text);
    }
}

void HUDIconPromo::clickListener(platform::events::Event& event) {
    // Greyed out for good after the first tap.
    if (!_display || !_display->mouseEnabled()) return;
    HUDIconButton::clickListener(event);
    core::UIUtils::enableDisplay(_display, false);
}

}  // namespace bingo
