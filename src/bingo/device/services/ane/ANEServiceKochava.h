#pragma once

#include "bingo/device/services/BingoANEServices.h"

namespace bingo {

class UserAnalyticsEventVO;

// The second install-attribution tracker. It is started and asked to track like the others but
// stays inert: the routing of the funnel events needs it present.
class ANEServiceKochava : public BingoANEServices {
public:
    // No Kochava extension exists on this platform.
    bool isSupported() const override { return false; }
    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    void trackEvent(const UserAnalyticsEventVO&) {}
};

}  // namespace bingo
