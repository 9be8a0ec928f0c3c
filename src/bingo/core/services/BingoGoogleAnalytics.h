#pragma once

#include <limits>
#include <optional>
#include <string>

#include "bingo/core/services/BingoService.h"

namespace core {
class GameEvent;
}

namespace bingo {

// Turns the game's analytics records (GameEvent::LOG_ANALYTICS {name, properties}) into tracker
// events, each sent with the player's audience prefix and then plain. The tracker hooks are empty
// here; the device's tracker service fills them.
class BingoGoogleAnalytics : public BingoService {
public:
    using Label = std::optional<std::string>;
    static constexpr double NO_VALUE = std::numeric_limits<double>::quiet_NaN();

    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    virtual void initTracker() {}
    void analyticsListener(core::GameEvent& event);
    virtual void trackTransaction(const std::string& transactionId, const std::string& itemId, double amount,
                                  int quantity = 1, const std::string& note = "", const std::string& itemType = "",
                                  const std::string& currency = "USD");
    virtual void trackScreenView(const std::string& name, const platform::Value& params = platform::Value(nullptr));
    virtual void trackEvent(const std::string& category, const std::string& action, const Label& label = std::nullopt,
                            double value = NO_VALUE);
    void cleanUp() override;

protected:
    void callTrackEvent(const std::string& category, const std::string& action, const Label& label = std::nullopt,
                        double value = NO_VALUE, bool noNewUserVariant = false);

private:
    // False when the record could not be routed (its room is unknown).
    bool route(const std::string& name, platform::Value properties);
    void gains(const platform::Value& properties, const std::string& action, const Label& label);

    bool _firstRoomEnterXp1Tracked = false;
    bool _firstRoomEnterTracked = false;
    bool _firstCardBuyTracked = false;
    std::string _comebackDay = "No Reward";
    platform::events::ListenerId _analyticsListener = 0;
};

}  // namespace bingo
