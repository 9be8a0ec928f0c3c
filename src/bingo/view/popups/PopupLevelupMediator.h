#pragma once

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Works out what the new level means for the rooms, then has the popup library cached and the
// popup built.
class PopupLevelupMediator : public BingoPopupMediator {
public:
    void onRegister() override;
};

}  // namespace bingo
