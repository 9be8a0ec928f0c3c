/*
 * Declares a tracker that keeps just a user id and two bus listener ids beside its extension; the
 * public tracking calls build their fields and share one private send.
 */
#pragma once

#include "bingo/core/services/BingoGoogleAnalytics.h"
#include "bingo/device/services/ane/TrackerExtension.h"

namespace bingo {

// The Google Analytics tracker: screen views, events, purchases, social actions and error
// records. Every tracking call does nothing where the extension is unsupported.
class GoogleAnalyticsService : public BingoGoogleAnalytics {
public:
    bool isSupported() const { return _extension.isSupported(); }
    void initTracker() override;
    void trackScreenView(const std::string& name, const platform::Value& params = platform::Value(nullptr)) override;
    void trackEvent(const std::string& category, const std::string& action, const Label& label = std::nullopt,
                    double value = NO_VALUE) override;
    void trackPurchaseEvent(const std::string& transactionId, const std::string& itemId, const std::string& itemName,
                            const std::string& affiliation, double price, int quantity = 1,
                            const std::string& currency = "", const std::string& category = "",
                            const platform::Value& params = platform::Value(nullptr));
    void trackSocialEvent(const std::string& action, const std::string& target = "",
                          const platform::Value& params = platform::Value(nullptr),
                          const std::string& network = "Facebook");
    // Hits sent from now on carry this id as uid; hits already sent are not changed, and an empty
    // id leaves uid out again.
    void setUserId(const std::string& id) { _userId = id; }
    void cleanUp() override;

private:
    // type is the kind of hit, such as "event"; name is its main text, such as the action.
    void send(const std::string& type, const std::string& name, platform::Value fields) const;
    void errorListener(const platform::Value& record);

    TrackerExtension _extension{"googleAnalytics"};
    std::string _userId;
    // Zero means not registered; initTracker and cleanUp both test for it.
    platform::events::ListenerId _errorListener = 0, _loginListener = 0;
};

}  // namespace bingo
