/*
 * Connects a popup view to the services it needs while the mediator is being registered.
 * injectFields fetches the class pool, and onRegister then passes it on and starts the popup's own
 * set-up.
 */
#include "core/view/popup/PopupMediator.h"

#include "platform/mvc/Injector.h"

namespace core {

void PopupMediator::injectFields(platform::mvc::Injector& injector) {
    BaseMediator::injectFields(injector);
    assetsClassPool = injector.getInstance<AssetsClassPool>();
}

void PopupMediator::onRegister() {
    BaseMediator::onRegister();
    _popup = std::dynamic_pointer_cast<Popup>(_view);
    if (!_popup) return;
    // Must come before initAfterMediatorRegister, whose initAfterMediator hook may already make
    // art from the pool.
    _popup->setClassPool(nsTorvikKey(), assetsClassPool);
    auto locale = getInjectedInstance<LocaleXML>();
    // The popup keeps the lookup, so a weak pointer stops it from keeping the injector alive; once
    // that is gone, lookups return null.
    std::weak_ptr<platform::mvc::Injector> weak = _injector;
    _popup->initAfterMediatorRegister(nsTorvikKey(), locale,
                                      [weak](platform::mvc::ClassRef type, const std::string& name) {
                                          auto injector = weak.lock();
                                          return injector ? injector->getInstance(type, name) : nullptr;
                                      });
}

void PopupMediator::setDisplay(const std::string& key) {
    if (_popup) _popup->setDisplay(nsViewSetterKey(), assetsClassPool ? assetsClassPool->getAsset(key) : nullptr);
}

void PopupMediator::cleanUp() {
    _popup = nullptr;
    BaseMediator::cleanUp();
}

}  // namespace core
