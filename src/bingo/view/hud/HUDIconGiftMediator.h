#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

// Keeps the gift badge at the number of gifts the player has received.
class HUDIconGiftMediator : public BingoMediator {
public:
    void onRegister() override;
    void cleanUp() override;

private:
    void update();
    platform::events::ListenerId _giftsListener = 0;
};

}  // namespace bingo
