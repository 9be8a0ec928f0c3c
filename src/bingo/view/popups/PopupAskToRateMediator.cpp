/*
 * Shows the loading animation, asks for the popup's file and passes the loaded art on. The
 * callback holds the popup weakly and the bus strongly, so it can finish after the popup has gone.
 */
#include "bingo/view/popups/PopupAskToRateMediator.h"

#include "bingo/events/BingoEvent.h"
#include "bingo/view/popups/PopupAskToRate.h"
#include "bingo/view/popups/PopupAssetLoad.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupAskToRateMediator, "com.torvik.bingo.view.popups::PopupAskToRateMediator")

namespace bingo {

void PopupAskToRateMediator::onRegister() {
    BingoPopupMediator::onRegister();
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    std::weak_ptr<core::Popup> popup = _popup;
    auto bus = eventDispatcher();
    PopupAssetLoad::byId(bus, PopupAskToRate::ASSET_ID, [popup, bus](platform::display::DisplayObjectPtr display) {
        auto live = std::dynamic_pointer_cast<PopupAskToRate>(popup.lock());
        if (live) live->assetArrived(PopupAssetLoad::child(display, "popup"));
        // Outside the check above: the animation must go even when the popup has closed or the
        // file failed.
        bus->dispatchEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    });
}

}  // namespace bingo
