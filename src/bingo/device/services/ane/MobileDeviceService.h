#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bingo/device/services/BingoANEServices.h"
#include "core/events/InAppPurchaseEvent.h"

namespace core {
class GameTimer;
}
namespace platform::device {
class DeviceExtension;
}

namespace bingo {

// The game's service over the device extension: schedules the local notifications of the
// application parameters, mutes the game while it is in the background, sends the queued
// remote calls on the way there, and ends the app once it has stayed there for more than
// BACKGROUND_EXIT_MS, unless an outside flow (a payment, a sign-in) is under way.
class MobileDeviceService : public BingoANEServices {
public:
    static constexpr double BACKGROUND_EXIT_MS = 240000;
    static constexpr double CHECK_EVERY_MS = 1000;
    // An outside flow begins or ends, data {flow: name}; raised by whoever hands the player to
    // another app, besides the payment and sign-in notices heard directly.
    static constexpr const char* EXTERNAL_FLOW_START = "MobileDeviceService.externalFlowStart";
    static constexpr const char* EXTERNAL_FLOW_END = "MobileDeviceService.externalFlowEnd";
    static constexpr const char* FLOW_PAYMENT = "payment";
    static constexpr const char* FLOW_SIGN_IN = "signIn";
    // Store billing's purchase request.
    static constexpr const char* IN_APP_PURCHASE = core::InAppPurchaseEvent::PURCHASE;

    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    bool isSupported() const override;
    platform::Value getDeviceDetails() const;
    bool isTablet() const;
    platform::Value getDeviceDetailsForLogin(platform::Value fields) const;
    void cleanUp() override;

    bool inBackground() const { return _minimized; }
    const std::set<std::string>& externalFlows() const { return _flows; }

protected:
    void preloaderCompleteListener() override;
    void timerListener(core::GameEvent& event) override;

private:
    void onMinimized();
    void onMaximized();
    void flowStarted(const std::string& flow);
    void flowEnded(const std::string& flow);
    double now() const;

    std::shared_ptr<core::GameTimer> _gameTimer;
    std::shared_ptr<platform::device::DeviceExtension> _extension;
    bool _minimized = false;
    // -1 while in the foreground, and while the minimise waits for the timer's first tick.
    double _appMinimizedTime = -1;
    double _lastTimerCheckTime = -1;
    std::set<std::string> _flows;
    std::vector<platform::events::ListenerId> _extensionListeners;
    std::vector<platform::events::ListenerId> _busListeners;
};

}  // namespace bingo
