#pragma once

#include "bingo/device/services/BingoANEServices.h"

namespace bingo {

// Starts the device-information extension, whose country readings start-up uses.
class ANEServiceCustom : public BingoANEServices {
public:
    bool isSupported() const override;
    void initService(const platform::Value& params = platform::Value(nullptr)) override;
};

}  // namespace bingo
