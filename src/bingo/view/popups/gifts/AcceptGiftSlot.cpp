/*
 * Builds one gift row from the slot's art and fills it from its group. The constructor creates the
 * art, picks the icon frame and wires the button, then calls refresh, which can run again to
 * redraw the message, the pictures and the button's state. A press goes out as a bare ACCEPT_ALL
 * event, and the receiver gets the group through data().
 */
#include "bingo/view/popups/gifts/AcceptGiftSlot.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/utils/BingoUtils.h"
#include "bingo/view/popups/gifts/PopupGiftTab.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace bingo {

using platform::display::DisplayObjectContainer;

AcceptGiftSlot::AcceptGiftSlot(const platform::art::ArtClassPtr& slotClass, int iconFrame,
                               std::shared_ptr<PopupVOGiftsAccept> group)
    : _group(std::move(group)) {
    // Without a slot class, or with art that is not a container, _art is null and so is each part
    // looked up in it: the row then has no icon, text or button.
    _art = slotClass ? std::dynamic_pointer_cast<DisplayObjectContainer>(slotClass->create()) : nullptr;
    if (_art) addChild(_art);
    if (auto icon = PopupGiftTab::part<platform::display::MovieClip>(_art, "iconMc")) icon->gotoAndStop(iconFrame);
    _acceptBtn = PopupGiftTab::part<platform::display::SimpleButton>(_art, "acceptBtn");
    if (_acceptBtn)
        _acceptListener =
            _acceptBtn->addEventListener(platform::display::MouseEvent::CLICK, [this](platform::events::Event&) {
                dispatchEvent(std::make_shared<platform::events::Event>(ACCEPT_ALL));
            });
    refresh();
}

void AcceptGiftSlot::refresh() {
    if (!_group) return;
    if (auto txt = PopupGiftTab::part<platform::display::TextField>(_art, "txt"))
        txt->setText(_group->message().value_or(""));
    // The old pictures leave the display before the list is cleared; otherwise each refresh would
    // lay a new set over them.
    for (auto& picture : _pictures)
        if (picture->parent()) picture->parent()->removeChild(picture.get());
    _pictures.clear();
    const double size = UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 6);
    const auto most = static_cast<std::size_t>(UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 7));
    for (const auto& url : _group->senderPics()) {
        if (_pictures.size() >= most) break;
        // The guest face stands under each sender's own picture: a sender without one, or whose
        // picture never loads, still shows a face.
        auto picture = std::make_shared<core::FlashSprite>();
        if (auto guest = BingoUtils::guestPic(size)) picture->addChild(guest);
        if (!url.empty()) picture->addChild(BingoUtils::loadProfilePic(url, size, size, false));
        // The pictures placed so far give this one's place: with layout value 8 at 100 and value
        // 10 at 60, the third stands at 100 + 2 * 60 = 220.
        picture->setX(UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 8) +
                      static_cast<double>(_pictures.size()) * UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 10));
        picture->setY(UILayout::valueAt(UILayoutKeys::POPUP_GIFTS, 9));
        addChild(picture);
        _pictures.push_back(picture);
    }
    // Uses the allowance as it is now; a later change in the group shows after the next refresh.
    core::UIUtils::enableDisplay(_acceptBtn, _group->allowedToAccept() > 0);
}

void AcceptGiftSlot::cleanUp() {
    if (_acceptBtn && _acceptListener) _acceptBtn->removeEventListener(_acceptListener);
    _acceptListener = 0;
    _pictures.clear();
    _art = nullptr;
    core::FlashSprite::cleanUp();
}

}  // namespace bingo
