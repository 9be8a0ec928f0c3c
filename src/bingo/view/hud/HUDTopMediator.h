#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

class HUDTopView;

// Builds the top bar and keeps its experience and login-bonus countdown up to date.
class HUDTopMediator : public BingoMediator {
public:
    void onRegister() override;
    void cleanUp() override;

private:
    void update();

    std::shared_ptr<HUDTopView> _top;
    platform::events::ListenerId _changeListener = 0;
    platform::events::ListenerId _timerListener = 0;
};

}  // namespace bingo
