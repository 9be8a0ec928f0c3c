#include <gtest/gtest.h>

#include <cmath>

#include "bingo/vo/purcahse/AdsEventVO.h"
#include "bingo/vo/purcahse/PopupVOSalesComboPack.h"
#include "bingo/vo/purcahse/PurchaseCallbackEventVO.h"
#include "bingo/vo/purcahse/PurchaseEventVO.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using platform::Json;

TEST(StorePayloads, PackRecordsConvertEachKeyOnce) {
    const PopupVOStorePack pack(*Json::parse(R"({"id": "chips_3", "currency": "2", "price": "500", "count": "3",
        "sale_type": "1", "banner_type": "4", "rewards": "{\"1\":3}"})"));
    EXPECT_EQ(*pack.id, "chips_3");
    EXPECT_EQ(pack.currency, PopupVOStorePack::CURRENCY_CHIPS);
    EXPECT_EQ(pack.price, 500);
    EXPECT_EQ(pack.itemCount, 3);
    EXPECT_EQ(pack.saleType, 1);
    EXPECT_EQ(pack.bannerType, 4);
    EXPECT_TRUE(std::isnan(pack.saleRelatedCount));
    EXPECT_FALSE(pack.bannerText.has_value());
    EXPECT_EQ(*pack.rewardJson, R"({"1":3})");
    EXPECT_TRUE(pack.data().isNull());

    const PopupVOStorePack empty(platform::Value::object());
    EXPECT_EQ(empty.currency, 0);
    EXPECT_TRUE(std::isnan(empty.price));
    EXPECT_FALSE(empty.id.has_value());
    EXPECT_EQ(empty.priceInCents(), 0);

    struct Case {
        const char* price;
        std::int64_t cents;
    };
    const Case cases[] = {{"4.99", 499}, {"0.1", 10}, {"19.995", 2000}, {"3", 300}};
    for (const auto& c : cases)
        EXPECT_EQ(PopupVOStorePack(*Json::parse(std::string(R"({"price": )") + c.price + "}")).priceInCents(), c.cents)
            << c.price;

    const PopupVOSalesComboPack combo(*Json::parse(R"({"id": "combo", "combo_data": "{\"1\":100,\"3\":2}"})"));
    EXPECT_EQ(*combo.comboData, R"({"1":100,"3":2})");
}

TEST(StorePayloads, RequestsKeepTheirValuesInTheDataObject) {
    VONotEnoughFunds funds(2);
    EXPECT_EQ(funds.type(), 2);
    EXPECT_FALSE(funds.calledFromStore());
    EXPECT_TRUE(funds.calledAfterHeRanOut());
    EXPECT_TRUE(funds.callback().isNull());
    EXPECT_EQ(funds.data().get("type").toInt(), 2);

    EXPECT_FALSE(PurchaseCallbackEventVO(2, "{}").success());
    const PurchaseCallbackEventVO done(1, R"({"2":5})");
    EXPECT_TRUE(done.success());
    EXPECT_EQ(done.rewardJson(), R"({"2":5})");

    auto pack = std::make_shared<PopupVOStorePack>(*Json::parse(R"({"id": "p1"})"));
    const PurchaseEventVO purchase(pack);
    EXPECT_EQ(purchase.pack(), pack);
    EXPECT_TRUE(purchase.callback().isNull());

    const AdsEventVO empty("", AdsEventVO::AD_STATIC);
    EXPECT_FALSE(empty.data().has("triggerPoint"));
    EXPECT_FALSE(empty.data().has("adData"));
    EXPECT_EQ(empty.adType().toString(), "static");
    AdsEventVO trigger(AdsEventVO::TRIGGER_LOGIN);
    EXPECT_EQ(trigger.triggerPoint().toString(), "login");
    trigger.setAdData(*Json::parse(R"({"location": "x"})"));
    EXPECT_EQ(trigger.adData().get("location").toString(), "x");
}

}  // namespace
}  // namespace bingo
