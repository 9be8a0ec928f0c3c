#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/Database.h"
#include "platform/value/Value.h"

namespace backend {

// The store's pack table: what each pack costs, in which currency, and what it gives. The
// server sells and credits only from this table; the store data the game shows is made from it,
// once: nothing changes the table while the server runs, and every "User.get" carries that data.
class StoreCatalog {
public:
    static constexpr int CURRENCY_CASH = 1;
    static constexpr int CURRENCY_CHIPS = 2;
    static constexpr int CURRENCY_COINS = 3;

    struct Pack {
        std::string id;
        std::string tab;  // "Chips", "Coins", "Boosters", "Keys"; empty for a pack only a sale offers
        int position = 0;
        int currency = 0;
        int saleType = 1;
        int bannerType = 1;
        std::int64_t count = 0;
        std::int64_t priceCents = 0;
        double saleRelated = 0;
        std::string bannerText;
        std::string rewards;  // JSON text {reward type: quantity}
        std::string comboData;

        // The pack record the game reads.
        platform::Value record() const;
    };

    explicit StoreCatalog(Database& db) : db_(db) {}

    // Makes the table and fills it with the standard packs when it is empty.
    bool createTables();
    std::optional<Pack> find(const std::string& id);
    // "store_data": the four lists of the store's tabs. Shared by every answer: read, never change.
    platform::Value storeData();
    // "popup_data": the sale offers running at that server time (seconds): the weekend bundle on
    // Saturdays and Sundays (UTC) only, the chips sale every day.
    platform::Value salesData(std::int64_t serverTimeSeconds);
    // Every sale offer, weekend ones included; shared by every answer like storeData.
    platform::Value allSales();
    static bool isWeekend(std::int64_t serverTimeSeconds);

private:
    std::vector<Pack> select(const char* sql, const std::string* key);
    platform::Value readStoreData();
    platform::Value readSalesData();

    Database& db_;
    std::mutex madeMutex_;
    std::optional<platform::Value> storeData_;
    std::optional<platform::Value> salesData_;
};

}  // namespace backend
