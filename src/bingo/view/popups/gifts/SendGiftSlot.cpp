/*
 * Wraps one piece of slot art and turns clicks on its buttons into the slot's own events. The
 * constructor finds the parts by name, fills them in and attaches the listeners; a part the art
 * lacks is skipped. cleanUp detaches the listeners before the base class cleans up.
 */
#include "bingo/view/popups/gifts/SendGiftSlot.h"

#include "bingo/events/BingoEvent.h"
#include "bingo/view/popups/gifts/PopupGiftTab.h"
#include "core/utils/ButtonTexts.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace bingo {

using platform::display::MouseEvent;

SendGiftSlot::SendGiftSlot(const platform::art::ArtClassPtr& slotClass, int iconFrame, std::string rewardId,
                           const std::string& text, const std::shared_ptr<core::LocaleXML>& localeXML)
    : _rewardId(std::move(rewardId)) {
    // Without a class, or with art that is no container, _art is null; part then finds nothing and
    // the slot stays blank.
    _art =
        slotClass ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(slotClass->create()) : nullptr;
    if (_art) addChild(_art);
    _sendBtn = PopupGiftTab::part<platform::display::SimpleButton>(_art, "sendBtn");
    _requestBtn = PopupGiftTab::part<platform::display::SimpleButton>(_art, "requestBtn");
    // Without a locale the buttons keep whatever text the art gives them.
    if (localeXML) {
        if (_sendBtn) core::ButtonTexts::setBtnText(*_sendBtn, localeXML->msg("263"));
        if (_requestBtn) core::ButtonTexts::setBtnText(*_requestBtn, localeXML->msg("264"));
    }
    if (auto txt = PopupGiftTab::part<platform::display::TextField>(_art, "txt")) txt->setText(text);
    if (auto icon = PopupGiftTab::part<platform::display::MovieClip>(_art, "iconMc")) icon->gotoAndStop(iconFrame);
    if (_sendBtn)
        _sendListener = _sendBtn->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) {
            dispatchEvent(std::make_shared<BingoEvent>(SEND_CLICK));
        });
    if (_requestBtn) {
        _requestListener = _requestBtn->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) {
            dispatchEvent(std::make_shared<BingoEvent>(REQUEST_CLICK));
        });
        // The request button is wired up like the send button but hidden, so the player cannot
        // click it.
        _requestBtn->setVisible(false);
    }
}

void SendGiftSlot::cleanUp() {
    // An id of 0 means nothing was attached. The ids are reset below, so a second call skips the
    // removal.
    if (_sendBtn && _sendListener) _sendBtn->removeEventListener(_sendListener);
    if (_requestBtn && _requestListener) _requestBtn->removeEventListener(_requestListener);
    _sendListener = _requestListener = 0;
    _art = nullptr;
    core::FlashSprite::cleanUp();
}

}  // namespace bingo
