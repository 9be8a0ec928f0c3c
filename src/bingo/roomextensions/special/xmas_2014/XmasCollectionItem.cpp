/*
 * Turns one gift's art into a working shop entry: the item id, read as a number, picks the picture
 * frame, and a press on the buy button goes out as BUY_CLICK with that id. The enabled flag
 * decides whether a press is passed on, apart from how the button looks. Art without one of the
 * named children simply goes without that part.
 */
#include "bingo/roomextensions/special/xmas_2014/XmasCollectionItem.h"

#include "core/events/GameEvent.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MouseEvent.h"

namespace bingo {

using namespace platform::display;

XmasCollectionItem::XmasCollectionItem(std::string itemId, std::shared_ptr<MovieClip> art, int price)
    : _itemId(std::move(itemId)),
      _art(std::move(art)) {
    if (!_art) return;
    addChild(_art);
    if (auto image = std::dynamic_pointer_cast<MovieClip>(_art->getChildByName("imgMc")))
        image->gotoAndStop(platform::Value(_itemId).toInt());
    if (auto check = _art->getChildByName("checkMc")) check->setVisible(false);
    _buyBtn = std::dynamic_pointer_cast<SimpleButton>(_art->getChildByName("buyBtn"));
    if (!_buyBtn) return;
    core::ButtonTexts::setBtnText(*_buyBtn, "$" + std::to_string(price));
    _listener = _buyBtn->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) {
        if (_enabled) dispatchEvent(std::make_shared<core::GameEvent>(BUY_CLICK, platform::Value(_itemId)));
    });
}

bool XmasCollectionItem::checkShown() const {
    auto check = _art ? _art->getChildByName("checkMc") : nullptr;
    return check && check->visible();
}

void XmasCollectionItem::btnEnabled(bool on) {
    _enabled = on;
    if (_buyBtn) core::UIUtils::enableDisplay(_buyBtn, on);
}

// False only hides the check and leaves the button as it is. A btnEnabled(true) after this call
// opens an owned gift's button again, so the order of the two matters.
void XmasCollectionItem::checkEnabled(bool owned) {
    if (auto check = _art ? _art->getChildByName("checkMc") : nullptr) check->setVisible(owned);
    if (!owned || !_buyBtn) return;
    _enabled = false;
    core::UIUtils::enableDisplay(_buyBtn, false, 0, 0, 0, 0);
}

void XmasCollectionItem::cleanUp() {
    // The listener captures this object, so it must go before the button pointer is dropped.
    if (_buyBtn && _listener) _buyBtn->removeEventListener(_listener);
    _listener = 0;
    _buyBtn.reset();
    core::FlashSprite::cleanUp();
}

}  // namespace bingo
