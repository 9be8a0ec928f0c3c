#pragma once

#include "core/mvc/BaseMediator.h"

namespace bingo {

// Base of the mediators of the game's views.
class BingoMediator : public core::BaseMediator {
public:
    void onRegister() override { core::BaseMediator::onRegister(); }
    void cleanUp() override { core::BaseMediator::cleanUp(); }
};

}  // namespace bingo
