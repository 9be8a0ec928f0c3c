#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

// Hands its tutorial step the context bus.
class TutorialStepMediator : public BingoMediator {
public:
    void onRegister() override;
};

}  // namespace bingo
