#include "bingo/view/popups/ads/PopupAdMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/utils/LoadedArt.h"
#include "bingo/view/popups/ads/PopupAd.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/art/ArtClass.h"
#include "platform/art/ClassSpace.h"
#include "platform/art/LibraryRoot.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupAdMediator, "com.torvik.bingo.view.popups::PopupAdMediator")

namespace bingo {

using platform::Value;

namespace {

// A library's display: its symbol named after the library, else its first symbol.
platform::display::DisplayObjectPtr displayOf(const Value& content, const std::string& url) {
    auto display = LoadedArt::displayOf(content, url);
    auto root = std::dynamic_pointer_cast<platform::art::LibraryRoot>(display);
    if (!root || !root->library()) return display;
    const auto& library = *root->library();
    auto symbol = library.find(library.name());
    if (!symbol && !library.symbols().empty()) symbol = library.symbols().front();
    auto cls = symbol ? platform::art::ClassSpace::application().getDefinition(symbol->name) : nullptr;
    return cls ? cls->create() : nullptr;
}

}  // namespace

void PopupAdMediator::onRegister() {
    BingoPopupMediator::onRegister();
    _loading = true;
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    auto settings = getInjectedInstance<BingoSettingsXML>();
    const std::string url = settings ? settings->getAbsUrl(setAssetUrl()) : setAssetUrl();
    std::weak_ptr<core::Popup> weak = _popup;
    std::weak_ptr<platform::events::EventDispatcher> bus = eventDispatcher();
    auto self = this;
    platform::Callback loaded([weak, self, url](const Value& content) {
        if (weak.lock()) self->assetCallback(displayOf(content, url));
    });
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

std::string PopupAdMediator::setAssetUrl() {
    const Value url = requestData().get("url");
    return url.isNullish() ? std::string() : url.toString();
}

Value PopupAdMediator::requestData() const {
    return _popup && _popup->vo() ? _popup->vo()->data() : Value();
}

void PopupAdMediator::assetCallback(const platform::display::DisplayObjectPtr& display) {
    if (_loading) dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    _loading = false;
    if (auto popup = std::dynamic_pointer_cast<PopupAd>(_popup)) popup->setAdDisplay(display);
}

}  // namespace bingo
