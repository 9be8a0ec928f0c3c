#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/vo/EventDataVO.h"

namespace bingo {

// One store pack, read once from its pack record.
class PopupVOStorePack : public core::EventDataVO {
public:
    static constexpr int CURRENCY_CASH = 1;
    static constexpr int CURRENCY_CHIPS = 2;
    static constexpr int CURRENCY_COINS = 3;
    static constexpr int SALE_TYPE_DEFAULT = 1;
    static constexpr int SALE_TYPE_MORE = 2;
    static constexpr int SALE_TYPE_DISCOUNT = 3;
    static constexpr int BANNER_NONE = 1;
    static constexpr int BANNER_DISCOUNT = 2;
    static constexpr int BANNER_MORE = 3;
    static constexpr int BANNER_MOST_POPULAR = 4;
    static constexpr int BANNER_BEST_SELLER = 5;
    static constexpr int BANNER_XXX_MORE = 6;

    explicit PopupVOStorePack(const platform::Value& record);

    // Texts are absent (null) when the record lacks their key; whole numbers 0; numbers NaN.
    std::optional<std::string> id;
    int currency = 0;
    int saleType = 0;
    int bannerType = 0;
    int itemCount = 0;
    double price = 0;
    double saleRelatedCount = 0;
    std::optional<std::string> bannerText;
    std::optional<std::string> rewardJson;

    // The price in hundredths, so that money figures never lose their cents; 0 without a price.
    std::int64_t priceInCents() const;

protected:
    static std::optional<std::string> textOf(const platform::Value& v);
};

}  // namespace bingo
