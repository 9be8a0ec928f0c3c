/*
 * Puts an icon's art on the display list, either centred in a container or added directly when
 * _skipDisplayAlign is set.
 */
#include "bingo/view/hud/HUDIconBase.h"

#include "core/utils/UIUtils.h"

namespace bingo {

void HUDIconBase::initDisplay(const platform::art::ArtClassPtr& artClass) {
    if (artClass) addDisplay(artClass->create());
}

void HUDIconBase::addDisplay(const platform::display::DisplayObjectPtr& display) {
    if (!display) return;
    _display = display;
    if (_skipDisplayAlign) {
        addChild(display);
        return;
    }
    const auto r = display->getBounds(display.get());
    const int halfW = core::UIUtils::halvedAsInteger(r.width);
    const int halfH = core::UIUtils::halvedAsInteger(r.height);
    _displayContainer = std::make_shared<core::FlashSprite>();
    // Shifting by r.x and r.y cancels the art's own offset: for bounds (0, 0, 80, 60) the art goes
    // to (-40, -30) and the container to (40, 30).
    display->setX(-r.x - halfW);
    display->setY(-r.y - halfH);
    _displayContainer->addChild(display);
    _displayContainer->setX(halfW);
    _displayContainer->setY(halfH);
    addChild(_displayContainer);
}

void HUDIconBase::cleanUp() {
    _display = nullptr;
    _displayContainer = nullptr;
    BingoView::cleanUp();
}

}  // namespace bingo
