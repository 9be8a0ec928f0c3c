#include <gtest/gtest.h>

#include <cmath>

#include "bingo/vo/purcahse/PopupVOSalesDirectBuy.h"
#include "bingo/vo/purcahse/PopupVOSalesLaunchStore.h"
#include "bingo/vo/purcahse/PopupVOStore.h"
#include "core/classes/gamesettings/GameSettingsXMLBase.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"

namespace bingo {
namespace {

using platform::Json;
using platform::Value;

Value packList(int count) {
    Value list = Value::array();
    for (int i = 0; i < count; ++i) {
        Value rec = Value::object();
        rec.set("id", "pack_" + std::to_string(i));
        list.push(rec);
    }
    return list;
}

TEST(StorePopupPayloads, StoreGridsTakeTheFirstSixRecordsRowByRow) {
    Value storeData = Value::object();
    storeData.set("Chips", packList(8));
    storeData.set("Coins", packList(4));
    PopupVOStore store(storeData);
    const auto& chips = store.packs()[PopupVOStore::TAB_CHIPS];
    ASSERT_TRUE(chips);
    EXPECT_EQ(*(*chips)[1][0]->id, "pack_3");
    EXPECT_EQ(*(*chips)[1][2]->id, "pack_5");
    const auto& coins = store.packs()[PopupVOStore::TAB_COINS];
    ASSERT_TRUE(coins);
    EXPECT_EQ(*(*coins)[1][0]->id, "pack_3");
    EXPECT_EQ((*coins)[1][1], nullptr) << "a short list leaves its last slots empty";
    EXPECT_FALSE(store.packs()[PopupVOStore::TAB_BOOSTERS]) << "an absent list keeps no grid";
    EXPECT_EQ(store.defaultTab(), 0);
}

TEST(StorePopupPayloads, SalesRecordsGiveTheirTextPairsAndPacks) {
    auto record = *Json::parse(R"({"action_type": "DIRECT_BUY", "swf_url": "sales/offer.json", "desc_small": "Now",
        "pack_info": [{"id": "combo_1", "price": "4.99", "saleRelatedCount": 9000, "combo_data": "{\"1\":9000}"},
                      {"id": "combo_2"}]})");
    PopupVOSalesDirectBuy sale(record);
    EXPECT_EQ(sale.actionType(), PopupVOSales::ACTION_TYPE_DIRECT_BUY);
    EXPECT_EQ(sale.textInstanceNames, (std::vector<std::string>{"txt1", "txt2", "txt3"}));
    EXPECT_EQ(sale.textKeys, (std::vector<std::string>{"title", "desc_small", "desc_full"}));
    ASSERT_EQ(sale.packs.size(), 2u);
    EXPECT_EQ(*sale.packs[0]->comboData, "{\"1\":9000}");
    EXPECT_EQ(sale.packs[0]->price, 4.99);
    EXPECT_FALSE(sale.packs[1]->comboData);

    PopupVOSalesDirectBuy noPacks(Value::object());
    EXPECT_TRUE(noPacks.packs.empty());
    PopupVOSalesLaunchStore launch;
    EXPECT_EQ(launch.actionType(), "");
    EXPECT_EQ(launch.textKeys.size(), 3u);
}

TEST(StorePopupPayloads, SaleArtComesOnlyFromTheSettingsHost) {
    core::GameSettingsXMLBase settings;
    settings.initialize(*platform::xml::XmlDocument::parse("<settings/>"), "https://res.example:8443/assets/");
    struct Case {
        const char* swfUrl;
        const char* loaded;
    };
    const Case cases[] = {
        {"sales/offer.json", "https://res.example:8443/assets/sales/offer.json"},
        {"https://res.example:8443/other/offer.json", "https://res.example:8443/other/offer.json"},
        {"HTTPS://RES.EXAMPLE:8443/x.json", "HTTPS://RES.EXAMPLE:8443/x.json"},
        {"//res.example:8443/x.json", "https://res.example:8443/x.json"},
        {"https://evil.example/offer.json", ""},
        {"https://res.example/offer.json", ""},
        {"https://res.example:8443@evil.example/offer.json", ""},
        {"//evil.example/offer.json", ""},
        {"\\\\evil.example/offer.json", ""},
        {"http:evil.example/offer.json", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"data:application/json,{}", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        Value record = Value::object();
        record.set("swf_url", c.swfUrl);
        EXPECT_EQ(PopupVOSales(record).swfUrl(settings), c.loaded) << c.swfUrl;
    }

    core::GameSettingsXMLBase local;
    local.initialize(*platform::xml::XmlDocument::parse("<settings/>"), "assets/");
    Value record = Value::object();
    record.set("swf_url", "http://res.example/offer.json");
    EXPECT_EQ(PopupVOSales(record).swfUrl(local), "") << "a local base has no host to match";
    record.set("swf_url", "sales/offer.json");
    EXPECT_EQ(PopupVOSales(record).swfUrl(local), "assets/sales/offer.json");
}

}  // namespace
}  // namespace bingo
