#pragma once

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// The come-back bonus popup loads its own art; its mediator only starts it.
class PopupRetentionBonusMediator : public BingoPopupMediator {
public:
    void onRegister() override;
};

}  // namespace bingo
