#pragma once

#include "bingo/core/view/BingoMediator.h"

namespace bingo {

// Gives its cell a fresh cell art from the class pool once the cell is on the stage.
class ProfileCollectionItemMediator : public BingoMediator {
public:
    void onRegister() override;
};

}  // namespace bingo
