#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/mvc/BaseService.h"
#include "core/ns/nsTorvik.h"
#include "core/view/ViewPort.h"
#include "core/view/popup/Popup.h"

namespace core {

// Decides when popups open: at once on top of what is open, or from a queue served one popup at
// a time on the game tick, DELAY_BETWEEN_POPUPS ms of client time after the last close. While
// any popup is open the GPU layer takes no touches.
class PopupController : public BaseService, nsTorvik::Open {
public:
    static constexpr unsigned DELAY_BETWEEN_POPUPS = 200;

    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    void pause() { deregisterFromTimer(); }
    void resume() { registerToTimer(); }

    // With `aheadOfQueue` a popup that waits goes before every popup waiting already.
    void add(const std::shared_ptr<Popup>& popup, bool showImmediate = false, bool aheadOfQueue = false);
    void timerListener(GameEvent& event) override;
    void cleanUp() override;

    const std::vector<std::shared_ptr<Popup>>& queue() const { return _queue; }
    const std::vector<std::shared_ptr<Popup>>& activePopups() const { return _activePopups; }

private:
    bool queueBlocked() const;
    void showPopup(const std::shared_ptr<Popup>& popup);
    void popupClosed(const std::shared_ptr<Popup>& popup);
    std::shared_ptr<ViewPort> viewPort() const;
    double clientTime() const;

    std::vector<std::shared_ptr<Popup>> _queue;
    std::vector<std::shared_ptr<Popup>> _activePopups;
    std::map<const Popup*, platform::events::ListenerId> _closeListeners;
    double _lastPopupCloseTime = -1;
};

}  // namespace core
