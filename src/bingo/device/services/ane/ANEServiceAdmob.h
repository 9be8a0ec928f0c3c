#pragma once

#include "bingo/device/services/BingoANEServices.h"

namespace bingo {

// A second ad network, started beside the first: it makes no ad requests at all.
class ANEServiceAdmob : public BingoANEServices {
public:
    bool isSupported() const override;
    std::size_t queued() const { return _cacheQueue.size(); }

protected:
    void preloaderCompleteListener() override;

private:
    std::vector<std::string> _cacheQueue;
};

}  // namespace bingo
