/*
 * Builds the popup's content when its art arrives: setAsset wires the close button, hides the gift
 * clip, makes the invite selector and shows it through setMode. The selector gets the player,
 * network and locale from the popup, and closes the popup through its callback. cleanUp tears the
 * selectors down before the base class.
 */
#include "bingo/view/popups/gifts/friendsselector/PopupGiftInviteFriendsSelector.h"

#include "bingo/device/services/ane/FacebookService.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/gifts/friendsselector/PopupGiftInviteFriendsSelectorMediator.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupGiftInviteFriendsSelector,
                     "com.torvik.bingo.view.popups.gifts::PopupGiftInviteFriendsSelector")

namespace bingo {

using platform::display::DisplayObjectContainer;

core::ViewMediatorPairs PopupGiftInviteFriendsSelector::getMediatorsMaps(core::ViewMediatorPairs list) {
    list.push_back({platform::mvc::ClassRef::of<PopupGiftInviteFriendsSelector>(),
                    platform::mvc::ClassRef::of<PopupGiftInviteFriendsSelectorMediator>()});
    return list;
}

void PopupGiftInviteFriendsSelector::setAsset(core::nsViewSetter key, platform::display::DisplayObjectPtr display) {
    BingoPopup::setAsset(key, std::move(display));
    // The base call may leave no display, for instance when null art is handed in, and art can
    // arrive while the popup is closing.
    if (!_display || _status >= STATUS_CLOSING) return;
    registerToClose(part<platform::display::SimpleButton>(_display, "closeBtn"));
    if (auto gift = _display->getChildByName("giftMc")) gift->setVisible(false);
    // The popup owns the selector that keeps this callback, so a strong pointer would tie the two
    // in a cycle.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    _selectors[MODE_INVITE] = std::make_shared<FriendsSelectorBase>(
        part<DisplayObjectContainer>(_display, "inviteMc"), getInjectedInstance<BingoPlayer>(), platform::Value(),
        [weak] {
            if (auto self = std::dynamic_pointer_cast<PopupGiftInviteFriendsSelector>(weak.lock())) self->close();
        },
        getInjectedInstance<FacebookService>(), _localeXML);
    setMode(MODE_INVITE);
}

void PopupGiftInviteFriendsSelector::setMode(int mode) {
    if (mode >= 2) return;
    _mode = mode;
    // Slot 1 is never filled, so mode 1 just hides the invite selector and adds nothing.
    if (_selectors[MODE_INVITE]) _selectors[MODE_INVITE]->hide();
    if (auto& shown = _selectors[static_cast<std::size_t>(_mode)]; shown && _display) _display->addChild(shown);
}

void PopupGiftInviteFriendsSelector::cleanUp() {
    for (auto& selector : _selectors) {
        if (selector) selector->cleanUp();
        selector = nullptr;
    }
    BingoPopup::cleanUp();
}

}  // namespace bingo
