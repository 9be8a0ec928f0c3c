#pragma once

#include "bingo/device/services/BingoANEServices.h"

namespace bingo {

// A third ad network, started beside the first: it makes no ad requests at all.
class ANEServiceSuperSonic : public BingoANEServices {
public:
    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    bool isSupported() const override;
};

}  // namespace bingo
