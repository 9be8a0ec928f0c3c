/*
 * Runs popups through one life cycle: add() opens a popup or queues it, the timer tick takes the
 * next one from the queue, showPopup() puts it on screen, and its close notification leads to
 * popupClosed(). The active list decides whether the queue may move, and the time of the last
 * close sets the pause before the next popup. Each opened popup raises the viewport's disable
 * count by one, and its close lowers it again.
 */
#include "core/services/popup/PopupController.h"

#include <algorithm>

#include "core/GameEnvironment.h"
#include "core/events/GameTimerEvent.h"
#include "core/services/GameTimer.h"
#include "core/utils/Log.h"
#include "core/utils/Runtime.h"

namespace core {

void PopupController::initService(const platform::Value& params) {
    BaseService::initService(params);
    registerToTimer();
}

void PopupController::add(const std::shared_ptr<Popup>& popup, bool showImmediate, bool aheadOfQueue) {
    if (!popup || _cleaned) return;
    if (showImmediate) {
        bool strict = std::any_of(_activePopups.begin(), _activePopups.end(),
                                  [](const auto& active) { return active->strictModal(); });
        if (strict) {
            // A strict modal popup is not covered even by an immediate one, which waits at the
            // front instead, whatever aheadOfQueue says. If A and then B arrive this way, B is
            // served first.
            _queue.insert(_queue.begin(), popup);
        } else {
            showPopup(popup);
        }
        return;
    }
    _queue.insert(aheadOfQueue ? _queue.begin() : _queue.end(), popup);
    std::string names;
    for (const auto& queued : _queue) {
        const Popup& held = *queued;
        names += (names.empty() ? "" : ", ") + Runtime::typeName(typeid(held));
    }
    Log::trace("[PopupController] - queue: " + names);
}

bool PopupController::queueBlocked() const {
    // The queue moves only while each open popup is non-strict modal and not strict modal; with
    // nothing open it is free.
    return std::any_of(_activePopups.begin(), _activePopups.end(),
                       [](const auto& active) { return active->strictModal() || !active->nonStrictModal(); });
}

void PopupController::timerListener(GameEvent& event) {
    BaseService::timerListener(event);
    auto tick = event.eventDataAs<GameTimerVO>();
    if (!tick || queueBlocked() || _queue.empty()) return;
    // After a close at 1000, a tick at 1150 is too early (150 < 200) and a tick at 1200 serves the
    // queue.
    if (tick->clientTime() - _lastPopupCloseTime < DELAY_BETWEEN_POPUPS) return;
    // The popup leaves the queue before it is shown, so code that calls add() during the show
    // works on a queue without it.
    auto next = _queue.front();
    _queue.erase(_queue.begin());
    showPopup(next);
}

void PopupController::showPopup(const std::shared_ptr<Popup>& popup) {
    // A popup already open is ignored; a second entry would raise the disable count twice for a
    // single close.
    if (std::find(_activePopups.begin(), _activePopups.end(), popup) != _activePopups.end()) return;
    _activePopups.push_back(popup);
    auto viewport = viewPort();
    if (viewport) viewport->setGpuLayerDisableCount(viewport->gpuLayerDisableCount() + 1);
    // Listening comes first: a popup can close itself while its mediator registers.
    std::weak_ptr<Popup> weak = popup;
    _closeListeners[popup.get()] =
        popup->addEventListener(Popup::CLOSE_NOTIFICATION, [this, weak](platform::events::Event&) {
            if (auto closed = weak.lock()) popupClosed(closed);
        });
    std::shared_ptr<platform::display::DisplayObjectContainer> container = popup->customContainer();
    if (!container && viewport) container = viewport->popupContainer();
    if (container) container->addChild(popup);
    // Adding it to the container may already have closed it; show() must not follow then.
    if (popup->status() == Popup::STATUS_CLOSED) return;
    popup->setContainerReady(nsTorvikKey(), true);
    popup->show();
}

void PopupController::popupClosed(const std::shared_ptr<Popup>& popup) {
    if (_cleaned) return;
    if (auto listener = _closeListeners.find(popup.get()); listener != _closeListeners.end()) {
        popup->removeEventListener(listener->second);
        _closeListeners.erase(listener);
    }
    auto it = std::find(_activePopups.begin(), _activePopups.end(), popup);
    if (it != _activePopups.end()) {
        _activePopups.erase(it);
        // The pause restarts only when the popup really was on the active list.
        _lastPopupCloseTime = clientTime();
    }
    if (auto* parent = popup->parent()) parent->removeChild(popup);
    if (auto viewport = viewPort()) viewport->setGpuLayerDisableCount(viewport->gpuLayerDisableCount() - 1);
}

std::shared_ptr<ViewPort> PopupController::viewPort() const {
    auto env = GameEnvironment::current();
    return env ? env->getNative<ViewPort>(GameEnvironment::KEY_VIEWPORT) : nullptr;
}

double PopupController::clientTime() const {
    auto timer = getInjectedInstance<GameTimer>();
    return timer ? timer->clientTime() : -1;
}

void PopupController::cleanUp() {
    // Popups still open may close after the controller is gone.
    for (const auto& popup : _activePopups) {
        if (auto listener = _closeListeners.find(popup.get()); listener != _closeListeners.end()) {
            popup->removeEventListener(listener->second);
        }
    }
    _closeListeners.clear();
    _queue.clear();
    _activePopups.clear();
    BaseService::cleanUp();
}

}  // namespace core
