/*
 * Copies a pack record into typed fields once, so later changes to those fields do not touch the
 * record.
 */
#include "bingo/vo/purcahse/PopupVOStorePack.h"

#include <cmath>

namespace bingo {

std::optional<std::string> PopupVOStorePack::textOf(const platform::Value& v) {
    // Keeps a missing text apart from one that is present but empty.
    if (v.isNullish()) return std::nullopt;
    return v.toString();
}

PopupVOStorePack::PopupVOStorePack(const platform::Value& record)
    : id(textOf(record.get("id"))),
      currency(record.get("currency").toInt()),
      saleType(record.get("sale_type").toInt()),
      bannerType(record.get("banner_type").toInt()),
      itemCount(record.get("count").toInt()),
      price(record.get("price").toNumber()),
      saleRelatedCount(record.get("saleRelatedCount").toNumber()),
      bannerText(textOf(record.get("banner_text"))),
      rewardJson(textOf(record.get("rewards"))) {}

std::int64_t PopupVOStorePack::priceInCents() const {
    // Rounding matters: 19.99 * 100 falls just below 1999 in binary, and truncation would give
    // 1998. NaN and infinity have no valid integer result, hence the 0.
    return std::isfinite(price) ? std::llround(price * 100) : 0;
}

}  // namespace bingo
