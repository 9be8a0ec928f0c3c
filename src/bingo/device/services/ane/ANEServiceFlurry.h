#pragma once

#include "bingo/device/services/BingoANEServices.h"
#include "bingo/device/services/ane/TrackerExtension.h"

namespace bingo {

class UserAnalyticsEventVO;

// The Flurry tracker: one session per context, the funnel events, the analytics and error
// records, and the player's id with the demographics the player data holds.
class ANEServiceFlurry : public BingoANEServices {
public:
    bool isSupported() const override { return _extension.isSupported(); }
    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    void initPlayer();
    void logEvent(const UserAnalyticsEventVO& vo);
    void cleanUp() override;

private:
    void send(const std::string& type, const std::string& name, const platform::Value& fields) const;

    TrackerExtension _extension{"flurry"};
    bool _sessionStarted = false;
    platform::events::ListenerId _analyticsListener = 0, _errorListener = 0, _userListener = 0;
};

}  // namespace bingo
