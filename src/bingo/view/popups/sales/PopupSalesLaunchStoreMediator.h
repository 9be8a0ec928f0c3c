#pragma once

#include "bingo/view/popups/sales/PopupSalesMediator.h"

namespace bingo {

// Loads the launch-store offer's art.
class PopupSalesLaunchStoreMediator : public PopupSalesMediator {};

}  // namespace bingo
