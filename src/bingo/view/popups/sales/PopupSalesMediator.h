#pragma once

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Loads the offer's art from the record's address and hands it to the popup; an offer whose
// art cannot come closes.
class PopupSalesMediator : public BingoPopupMediator {
public:
    void onRegister() override;
};

}  // namespace bingo
