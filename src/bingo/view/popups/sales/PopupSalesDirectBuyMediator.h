#pragma once

#include "bingo/view/popups/sales/PopupSalesMediator.h"

namespace bingo {

// Loads the direct-buy offer's art; the offer fills its reward slots itself.
class PopupSalesDirectBuyMediator : public PopupSalesMediator {};

}  // namespace bingo
