/*
 * Puts up the loading animation, requests the intro's art by its id and passes the result to the
 * popup.
 */
#include "bingo/view/popups/PopupTournIntroType1Mediator.h"

#include "bingo/events/BingoEvent.h"
#include "bingo/view/popups/PopupAssetLoad.h"
#include "bingo/view/popups/PopupTournIntroType1.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupTournIntroType1Mediator, "com.torvik.bingo.view.popups::PopupTournIntroType1Mediator")

namespace bingo {

void PopupTournIntroType1Mediator::onRegister() {
    BingoPopupMediator::onRegister();
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    // The load does not keep the popup alive; if it has gone by then, the art is dropped.
    std::weak_ptr<PopupTournIntroType1> weak = std::dynamic_pointer_cast<PopupTournIntroType1>(_popup);
    auto bus = eventDispatcher();
    PopupAssetLoad::byId(bus, PopupTournIntroType1::ASSET_ID, [weak, bus](platform::display::DisplayObjectPtr display) {
        // Comes before the popup check, so the animation ends even when the popup has gone.
        bus->dispatchEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
        if (auto live = weak.lock()) live->showArt(std::move(display));
    });
}

}  // namespace bingo
