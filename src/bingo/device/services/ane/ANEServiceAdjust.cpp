#include "bingo/device/services/ane/ANEServiceAdjust.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/device/services/ane/DeviceServiceKeys.h"
#include "bingo/root/BingoAirSettings.h"
#include "core/GameEnvironment.h"
#include "platform/host/Host.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::ANEServiceAdjust, bingo::StartupClassNames::ANEServiceAdjust)

namespace bingo {

std::string ANEServiceAdjust::platformName() const {
    auto env = core::GameEnvironment::current();
    return env ? env->getString(core::GameEnvironment::KEY_PLATFORM).toString() : std::string();
}

// The SDK's presence stands for the device: the desktop has none.
bool ANEServiceAdjust::isSupported() const {
    return extension != nullptr && platformName() != core::GameEnvironment::PLATFORM_KINDLE;
}

void ANEServiceAdjust::initService(const platform::Value& params) {
    BingoANEServices::initService(params);
    if (_started) return;
    _started = true;
    if (!isSupported()) {
        log("Not Supported");
        return;
    }
    const std::string platform = platformName();
    const bool known = platform == "ios" || platform == core::GameEnvironment::PLATFORM_ANDROID;
    log("OnAppParams Load - ", known);
    if (!known) return;
    Config config;
    config.appToken = DeviceServiceKeys::adjustAppToken;
    config.production = BingoAirSettings::STORE_BUILD;
    extension->start(config);
    extension->sendFirstPackages();
    _initialized = true;
}

void ANEServiceAdjust::getAdIdOrIdfa(std::function<void(const std::string&)> callback) {
    const std::string platform = platformName();
    if (!isSupported() || (platform != core::GameEnvironment::PLATFORM_ANDROID && platform != "ios")) {
        callback(NOT_SUPPORTED);
        return;
    }
    if (platform == "ios") {
        callback(extension->getIdfa());
        return;
    }
    // The login waits for this answer, so an SDK that never answers must not hold it for ever:
    // whichever comes first, the id or the time-out, answers once.
    auto answered = std::make_shared<bool>(false);
    auto once = [answered, callback](const std::string& id) {
        if (*answered) return;
        *answered = true;
        callback(id);
    };
    std::weak_ptr<bool> alive = _alive;
    if (auto* host = platform::host::Host::current()) {
        host->setTimeout(AD_ID_TIMEOUT_MS, [this, alive, once, answered] {
            if (*answered) return;
            if (!alive.expired()) log("No google AdId in time");
            once(NOT_SUPPORTED);
        });
    }
    extension->getGoogleAdId([this, alive, once](const std::string& id) {
        if (!alive.expired()) log("Got google AdId");
        once(id);
    });
}

void ANEServiceAdjust::trackPurchase(const std::string& transactionId, double revenue, const std::string& receipt) {
    if (!_initialized || !extension) return;
    TrackedEvent event;
    event.token = "PURCHASE";
    event.revenue = revenue;
    event.currency = "USD";
    event.transactionId = transactionId;
    event.receipt = receipt;
    extension->trackEvent(event);
}

}  // namespace bingo
