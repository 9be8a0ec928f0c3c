/*
 * Registering starts the loading animation and requests the art by URL, and the load then ends in
 * one of two callbacks. Success goes through assetCallback, which a subclass can extend, to the
 * popup's setAdDisplay. Failure removes the animation and cleans the popup up.
 */
#include "bingo/view/popups/ads/PopupAdMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/utils/LoadedArt.h"
#include "bingo/view/popups/ads/PopupAd.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupAdMediator, "com.torvik.bingo.view.popups::PopupAdMediator")

namespace bingo {

using platform::Value;

void PopupAdMediator::onRegister() {
    BingoPopupMediator::onRegister();
    _loading = true;
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    auto settings = getInjectedInstance<BingoSettingsXML>();
    const std::string url = settings ? settings->getAbsUrl(setAssetUrl()) : setAssetUrl();
    // The load can finish after the popup has gone, so both callbacks hold it weakly and touch the
    // mediator only once the popup has locked.
    std::weak_ptr<core::Popup> weak = _popup;
    std::weak_ptr<platform::events::EventDispatcher> bus = eventDispatcher();
    auto self = this;
    platform::Callback loaded([weak, self, url](const Value& content) {
        if (weak.lock()) self->assetCallback(LoadedArt::mainDisplayOf(content, url));
    });
    // The removal goes through the bus, outside the popup check, so the animation ends even when
    // the popup no longer exists.
    platform::Callback failed([weak, bus, self] {
        if (auto live = bus.lock())
            live->dispatchEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
        if (auto popup = weak.lock()) {
            self->_loading = false;
            popup->cleanUp();
        }
    });
    dispatch(std::make_shared<core::LoadAssetEvent>(core::LoadAssetEvent::LOAD_BY_URL,
                                                    std::make_shared<core::AssetLoadEventVO>(url), loaded,
                                                    Value(nullptr), failed));
}

// A null url gives an empty string, which onRegister still resolves and requests.
std::string PopupAdMediator::setAssetUrl() {
    const Value url = requestData().get("url");
    return url.isNullish() ? std::string() : url.toString();
}

Value PopupAdMediator::requestData() const {
    return _popup && _popup->vo() ? _popup->vo()->data() : Value();
}

void PopupAdMediator::assetCallback(const platform::display::DisplayObjectPtr& display) {
    // The flag lets one removal through: a repeated call passes the display on without dispatching
    // again.
    if (_loading) dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    _loading = false;
    if (auto popup = std::dynamic_pointer_cast<PopupAd>(_popup)) popup->setAdDisplay(display);
}

}  // namespace bingo
