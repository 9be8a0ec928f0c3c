#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

// Starts a lobby tab when it is registered.
class LobbyTypeIconMediator : public BingoMediator {
public:
    void onRegister() override;
};

}  // namespace bingo
