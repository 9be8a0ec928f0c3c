/*
 * Takes a dialog from loading its art to closing, with a status that only moves forward and
 * decides which calls have an effect. Art arrives through loadCompleteListener, show dims the
 * background and starts the opening animation, and afterAnimComplete makes the popup closable.
 * close plays the closing animation, which by default goes straight to cleanUp, where the close
 * notification is sent.
 */
#include "core/view/popup/Popup.h"

#include <exception>

#include "core/GameEnvironment.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/Sprite.h"

namespace core {

using platform::display::DisplayObjectPtr;

Popup::Popup(bool modal) : _overlay(std::make_shared<platform::display::Shape>()), _modal(modal) {
    // Added before any art, so that the art is drawn above it.
    addChild(_overlay);
}

void Popup::setDisplay(nsViewSetter, const platform::art::ArtClassPtr& displayClass) {
    loadCompleteListener(makeDisplay(displayClass));
}

void Popup::setAsset(nsViewSetter, DisplayObjectPtr display) {
    loadCompleteListener(std::move(display));
}

void Popup::setDisplayAsset(const std::string& key) {
    loadCompleteListener(makeDisplay(_classPool ? _classPool->getAsset(key) : nullptr));
}

void Popup::initAfterMediatorRegister(nsTorvik, std::shared_ptr<LocaleXML> localeXML, InjectedLookup lookup) {
    _localeXML = std::move(localeXML);
    _getInjectedInstance = std::move(lookup);
    initAfterMediator();
}

bool Popup::callPostConstruct(const std::string& operation, const platform::Value& params) {
    (void)operation;
    (void)params;
    return false;
}

std::shared_ptr<void> Popup::getInjectedInstance(platform::mvc::ClassRef type, const std::string& name) const {
    return _getInjectedInstance ? _getInjectedInstance(type, name) : nullptr;
}

DisplayObjectPtr Popup::makeDisplay(const platform::art::ArtClassPtr& displayClass) {
    return displayClass ? displayClass->create() : nullptr;
}

DisplayObjectPtr Popup::makeDisplay(platform::mvc::ClassRef displayClass) {
    auto made = displayClass.create();
    // The class may make a handle around a finished display object or an art class that still has
    // to create one; both cases end in a display.
    if (auto handle = std::dynamic_pointer_cast<platform::art::DisplayHandle>(made)) return handle->object();
    return makeDisplay(std::dynamic_pointer_cast<platform::art::ArtClass>(made));
}

void Popup::loadCompleteListener(DisplayObjectPtr display, const platform::Value& data) {
    (void)data;
    // Art that arrives after closing has begun is dropped, or it would set the status back and
    // reopen the popup.
    if (_status >= STATUS_CLOSING) return;
    auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(display);
    // A display that is not a container counts as missing art too.
    if (!container) {
        Log::logError(className() + ".loadCompleteListener", platform::Value("the popup's art is missing"));
        cleanUp();
        return;
    }
    _status = STATUS_DISPLAY_LOADED;
    _display = container;
    _display->setVisible(false);
    addChild(_display);
    afterLoadComplete();
}

void Popup::show() {
    // Does nothing until both the art is loaded and the container is ready, so show has to be
    // called again once the later of the two has happened. Later calls find a higher status and
    // return.
    if (_status != STATUS_DISPLAY_LOADED || !_containerReady) return;
    addOverlay();
    // Set before playAnim, because the default playAnim finishes at once and moves the status on
    // to STATUS_ON_STAGE.
    _status = STATUS_PLAYING_TWEEN;
    _display->setVisible(true);
    playAnim();
}

void Popup::addOverlay() {
    if (!_modal) return;
    auto env = GameEnvironment::current();
    double w = env ? env->getNum(GameEnvironment::KEY_GAME_RESOLUTION_WIDTH) : 0;
    double h = env ? env->getNum(GameEnvironment::KEY_GAME_RESOLUTION_HEIGHT) : 0;
    auto& g = _overlay->graphics();
    g.clear();
    g.beginFill(0x000000, _overlayAlpha);
    // Covers one full screen beyond the origin's screen on each side: at 1000 by 600 it starts at
    // -1000, -600 and measures 3000 by 1800.
    g.drawRect(-w, -h, 3 * w, 3 * h);
    g.endFill();
}

void Popup::afterAnimComplete() {
    _status = STATUS_ON_STAGE;
    if (_requestedToClose) close();
}

void Popup::close() {
    if (_status < STATUS_ON_STAGE) {
        // A close that comes too early is remembered and carried out by afterAnimComplete.
        _requestedToClose = true;
        return;
    }
    if (_status != STATUS_ON_STAGE) return;
    setEnabled(false);
    _status = STATUS_CLOSING;
    playCloseAnim();
}

void Popup::notifyClosed() {
    if (_closeNotified) return;
    _closeNotified = true;
    dispatchEvent(std::make_shared<platform::events::Event>(CLOSE_NOTIFICATION));
}

void Popup::cleanUp() {
    if (_status == STATUS_CLOSED) return;
    // Set before anything is called, so that a listener or callback calling close or cleanUp again
    // changes nothing.
    _status = STATUS_CLOSED;
    // The controller hears first: whatever fails below, the queue and the GPU layer go on.
    Guard::reported([&] { notifyClosed(); });
    Guard::reported([&] {
        removeChild(_overlay);
        if (_display) {
            UIUtils::removeChildren(_display);
            removeChild(_display);
        }
        // Moved out of the member first: the data stays alive through its callback, while vo()
        // already returns null.
        if (auto vo = std::move(_vo)) {
            if (vo->closeCallback()) vo->closeCallback()();
            vo->cleanUp();
        }
        BaseView::cleanUp();
    });
}

}  // namespace core
