#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

// Gives its row a fresh row art from the class pool once the row is on the stage.
class ProfileAchievementItemMediator : public BingoMediator {
public:
    void onRegister() override;
};

}  // namespace bingo
