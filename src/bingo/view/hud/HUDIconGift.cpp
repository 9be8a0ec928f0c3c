/*
 * Builds the gift icon from two art classes, the button and its counter badge, and shows or hides
 * the badge by count.
 */
#include "bingo/view/hud/HUDIconGift.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "platform/display/TextField.h"

namespace bingo {

HUDIconGift::HUDIconGift(const platform::art::ArtClassPtr& artClass, const platform::art::ArtClassPtr& badgeClass)
    : HUDIconButton(artClass) {
    if (!badgeClass) return;
    _badge = badgeClass->create();
    if (!_badge) return;
    // Without a layout entry the badge sits at the icon's origin.
    auto pos = UILayout::getPos(UILayoutKeys::HUD_GIFTS_COUNTER).value_or(platform::display::Point{});
    _badge->setX(pos.x);
    _badge->setY(pos.y);
    // Added after the art, so the badge is drawn over it.
    addChild(_badge);
}

void HUDIconGift::setCounter(int n) {
    if (!_badge) return;
    _badge->setVisible(n > 0);
    auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(_badge);
    auto text =
        container ? std::dynamic_pointer_cast<platform::display::TextField>(container->getChildByName("txt")) : nullptr;
    if (text && n > 0) text->setText(std::to_string(n));
}

}  // namespace bingo
