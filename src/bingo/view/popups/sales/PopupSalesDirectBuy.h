#pragma once

#include <memory>

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/view/popups/sales/PopupSales.h"
#include "bingo/vo/purcahse/PopupVOSalesDirectBuy.h"

namespace bingo {

// A sale that sells one combo pack on the spot: up to four reward slots and a buy button.
class PopupSalesDirectBuy : public PopupSales, private core::nsModelSetter::Open {
public:
    static constexpr int SLOTS = 4;

    void setDisplay(const platform::display::DisplayObjectPtr& display) override;
    void setPacks(const RewardData& rewards);

protected:
    std::vector<std::pair<std::string, std::string>> saleTexts() const override;
    void closeBtnClickListener(platform::events::Event& click) override;

private:
    std::shared_ptr<PopupVOSalesComboPack> firstPack() const;
};

}  // namespace bingo
