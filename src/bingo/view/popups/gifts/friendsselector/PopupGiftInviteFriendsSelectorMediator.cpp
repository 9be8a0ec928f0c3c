/*
 * Puts up the loading overlay, asks for the popup's art by asset id and passes the art's "mc"
 * child to the popup once it comes. The overlay and the load request are both sent on
 * registration, in that order.
 */
#include "bingo/view/popups/gifts/friendsselector/PopupGiftInviteFriendsSelectorMediator.h"

#include "bingo/events/BingoEvent.h"
#include "bingo/view/popups/gifts/friendsselector/PopupGiftInviteFriendsSelector.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupGiftInviteFriendsSelectorMediator,
                     "com.torvik.bingo.view.popups.gifts::PopupGiftInviteFriendsSelectorMediator")

namespace bingo {

void PopupGiftInviteFriendsSelectorMediator::onRegister() {
    BingoPopupMediator::onRegister();
    auto popup = std::dynamic_pointer_cast<PopupGiftInviteFriendsSelector>(_popup);
    if (!popup) return;
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    std::weak_ptr<PopupGiftInviteFriendsSelector> weak = popup;
    auto bus = eventDispatcher();
    // The callback holds the bus itself and the popup weakly, so the overlay is taken down even if
    // the popup has gone before the load ends.
    platform::Callback arrived([weak, bus](const platform::Value& content) {
        if (bus) bus->dispatchEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
        auto shown = weak.lock();
        if (!shown) return;
        auto file = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            platform::art::DisplayHandle::unwrap(content));
        // Content that is not a container still reaches the popup, as null, and setAsset then
        // stops early.
        shown->assetArrived(file ? file->getChildByName("mc") : nullptr);
    });
    dispatch(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID,
        std::make_shared<core::LoadAssetByIdEventVO>(PopupGiftInviteFriendsSelector::ASSET_ID), arrived));
}

}  // namespace bingo
