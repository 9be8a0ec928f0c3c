/*
 * Connects a popup to the player model and the bus. onRegister passes on the guest flag and starts
 * listening; each class request heard is then sent out again as a LoadAssetEvent with the popup's
 * own callback and data, and cleanUp stops the listening.
 */
#include "bingo/view/popups/BingoPopupMediator.h"

#include "bingo/events/BingoEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/BingoPopup.h"
#include "bingo/vo/popups/VOPopupLoadClasses.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/events/assets/LoadAssetEvent.h"

namespace bingo {

std::shared_ptr<BingoPopup> BingoPopupMediator::bingoPopup() const {
    return std::dynamic_pointer_cast<BingoPopup>(_popup);
}

void BingoPopupMediator::onRegister() {
    BingoBasePopupMediator::onRegister();
    auto popup = bingoPopup();
    // A popup of another type gets neither the flag nor the listener.
    if (!popup) return;
    if (auto player = getInjectedInstance<BingoPlayer>()) popup->setGuestUserFlag(player->isGuest());
    _listened = popup;
    _classListener = popup->addEventListener(
        BingoPopup::LOAD_CLASS_FROM_ASSET, [this](platform::events::Event& event) { classLoadRequestListener(event); });
}

void BingoPopupMediator::classLoadRequestListener(platform::events::Event& event) {
    auto* request = dynamic_cast<BingoEvent*>(&event);
    auto classes = request ? request->eventDataAs<VOPopupLoadClasses>() : nullptr;
    // Events without a VOPopupLoadClasses payload are ignored.
    if (!classes) return;
    auto callback = classes->callback().callback();
    dispatch(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_CLASSES,
        std::make_shared<core::AssetClassesLoaderVO>(classes->assetId(), classes->classesList(), true),
        callback ? *callback : platform::Callback(), classes->data()));
}

void BingoPopupMediator::cleanUp() {
    // The listener captures a bare this and must not outlive the mediator; the weak pointer covers
    // a popup that went first.
    if (auto popup = _listened.lock(); popup && _classListener) popup->removeEventListener(_classListener);
    _classListener = 0;
    _listened.reset();
    BingoBasePopupMediator::cleanUp();
}

}  // namespace bingo
