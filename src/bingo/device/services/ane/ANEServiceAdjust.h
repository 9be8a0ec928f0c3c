#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "bingo/device/services/AdvertisingIdSource.h"
#include "bingo/device/services/BingoANEServices.h"

namespace bingo {

class UserAnalyticsEventVO;

// The install-attribution tracker: starts its SDK at the first login of a context, answers the
// device's advertising id for the login and reports purchase revenue.
class ANEServiceAdjust : public BingoANEServices, public AdvertisingIdSource {
public:
    // The longest the login waits for the advertising id.
    static constexpr std::int64_t AD_ID_TIMEOUT_MS = 3000;

    struct Config {
        std::string appToken;
        bool production = false;
        bool launchDeferredDeeplink = true;
        std::string logLevel = "verbose";
        bool sendInBackground = true;
    };
    struct TrackedEvent {
        std::string token;
        double revenue = 0;
        std::string currency;
        std::string transactionId;
        std::string receipt;
    };
    // The attribution SDK; none on the desktop.
    class Extension {
    public:
        virtual ~Extension() = default;
        virtual void start(const Config& config) = 0;
        virtual void sendFirstPackages() = 0;
        virtual void getGoogleAdId(std::function<void(const std::string&)> answer) = 0;
        virtual std::string getIdfa() = 0;
        virtual void trackEvent(const TrackedEvent& event) = 0;
    };
    static inline std::shared_ptr<Extension> extension;

    bool isSupported() const override;
    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    void getAdIdOrIdfa(std::function<void(const std::string&)> callback) override;
    void trackEvent(const UserAnalyticsEventVO&) {}
    void trackPurchase(const std::string& transactionId, double revenue, const std::string& receipt = "");
    bool initialized() const { return _initialized; }

private:
    std::string platformName() const;

    bool _initialized = false;
    bool _started = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
