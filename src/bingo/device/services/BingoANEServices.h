#pragma once

#include "bingo/core/services/BingoService.h"

namespace bingo {

// Base of the services over the device's native extensions: a start hook, a hook that runs once
// when start-up has loaded the first screen, a support test and the loading overlay.
class BingoANEServices : public BingoService {
public:
    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    virtual bool isSupported() const { return false; }
    void cleanUp() override;

protected:
    void addLoadingScreen();
    virtual void preloaderCompleteListener();
    void removeLoadingScreen();

private:
    platform::events::ListenerId _preloaderListener = 0;
};

}  // namespace bingo
