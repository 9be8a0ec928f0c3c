#pragma once

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Loads the tournament intro's art behind the loading animation and hands it over.
class PopupTournIntroType1Mediator : public BingoPopupMediator {
public:
    void onRegister() override;
};

}  // namespace bingo
