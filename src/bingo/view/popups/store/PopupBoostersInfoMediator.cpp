/*
 * Puts up the loading overlay, requests the art and lets the popup's init finish the job. Success
 * and failure both go to init, which removes the overlay, so the two classes share one add and
 * remove pair.
 */
#include "bingo/view/popups/store/PopupBoostersInfoMediator.h"

#include "bingo/events/BingoEvent.h"
#include "bingo/view/popups/store/PopupBoostersInfo.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/art/DisplayHandle.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupBoostersInfoMediator, "com.torvik.bingo.view.popups.store::PopupBoostersInfoMediator")

namespace bingo {

void PopupBoostersInfoMediator::onRegister() {
    BingoPopupMediator::onRegister();
    auto popup = std::dynamic_pointer_cast<PopupBoostersInfo>(_popup);
    if (!popup) return;
    // The overlay is added only after the popup check, because without a popup nobody would call
    // init to remove it.
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    // Held weakly, so a pending load does not keep a dismissed popup alive.
    std::weak_ptr<PopupBoostersInfo> weak = popup;
    dispatch(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID, std::make_shared<core::LoadAssetByIdEventVO>(ASSET_ID),
        platform::Callback([weak](const platform::Value& content) {
            if (auto shown = weak.lock()) shown->init(platform::art::DisplayHandle::unwrap(content));
        }),
        platform::Value(nullptr),
        // Without its art the popup closes itself; the overlay goes with it.
        platform::Callback([weak](const platform::Value&) {
            if (auto shown = weak.lock()) shown->init(nullptr);
        })));
}

}  // namespace bingo
