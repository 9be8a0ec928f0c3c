#pragma once

#include "bingo/view/popups/sales/PopupSales.h"

namespace bingo {

// A sale whose button opens the store on the chips tab.
class PopupSalesLaunchStore : public PopupSales {
public:
    void setDisplay(const platform::display::DisplayObjectPtr& display) override;

protected:
    void closeBtnClickListener(platform::events::Event& click) override;
};

}  // namespace bingo
