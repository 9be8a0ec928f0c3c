#pragma once

#include <memory>
#include <vector>

#include "bingo/vo/purcahse/PopupVOSales.h"
#include "bingo/vo/purcahse/PopupVOSalesComboPack.h"

namespace bingo {

// A direct-buy sale: one combo pack per element of the record's "pack_info" list, in order.
// A record without that list has no packs.
class PopupVOSalesDirectBuy : public PopupVOSales {
public:
    explicit PopupVOSalesDirectBuy(platform::Value record);

    std::vector<std::shared_ptr<PopupVOSalesComboPack>> packs;

protected:
    void pushToTextVectors() override { PopupVOSales::pushToTextVectors(); }
};

}  // namespace bingo
