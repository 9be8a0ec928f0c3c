#pragma once

#include "bingo/vo/purcahse/PopupVOSales.h"

namespace bingo {

// A sale whose button opens the store on the chips tab.
class PopupVOSalesLaunchStore : public PopupVOSales {
public:
    using PopupVOSales::PopupVOSales;
};

}  // namespace bingo
