/*
 * Builds the packs from _data, because record has already been moved into the base constructor.
 */
#include "bingo/vo/purcahse/PopupVOSalesDirectBuy.h"

namespace bingo {

PopupVOSalesDirectBuy::PopupVOSalesDirectBuy(platform::Value record) : PopupVOSales(std::move(record)) {
    for (const auto& pack : _data.get("pack_info").elements()) {
        packs.push_back(std::make_shared<PopupVOSalesComboPack>(pack));
    }
}

}  // namespace bingo
