/*
 * Seeds the pack table, reads packs back from it and turns them into the values the game shows.
 * Purchases look up single packs through find(), which queries the table at each call. The tab
 * lists and sale offers are built on first use and then kept behind madeMutex_, so later rows in
 * the table would not show in them. createTables() has to come before the first read, or empty
 * lists would be kept. The kept values are handed out as they are, so callers must not change
 * them.
 */
#include "backend/StoreCatalog.h"

#include <cmath>

#include "platform/value/Json.h"

namespace backend {

using platform::Value;

namespace {

// Builds one-entry JSON by joining text without escaping, so type must be a plain key: reward("1",
// 5000) gives {"1":5000}.
std::string reward(const char* type, std::int64_t quantity) {
    return std::string("{\"") + type + "\":" + std::to_string(quantity) + "}";
}

// id, tab, position, currency, sale type, banner, count, price in cents (or in chips and coins
// times 100), figure compared with, banner text, rewards, combo contents.
std::vector<StoreCatalog::Pack> standardPacks() {
    using P = StoreCatalog::Pack;
    constexpr int cash = StoreCatalog::CURRENCY_CASH, chips = StoreCatalog::CURRENCY_CHIPS,
                  coins = StoreCatalog::CURRENCY_COINS;
    // Prices are in hundredths for every currency: 199 is 1.99 in cash, while 200000 on pack 7 is
    // 2000 chips. The compared figure is a count on sale type 2 (pack 4 gives 55000 against 45000,
    // hence "+10,000") and a price on sale type 3 (pack 17 costs 450 against 550, hence "-18%").
    // The banner texts are written by hand, so a changed price or count needs its text changed
    // too.
    return {
        P{"1", "Chips", 0, cash, 1, 1, 5000, 199, 0, "", reward("1", 5000), ""},
        P{"2", "Chips", 1, cash, 2, 3, 12000, 499, 10000, "", reward("1", 12000), ""},
        P{"3", "Chips", 2, cash, 1, 4, 26000, 999, 0, "", reward("1", 26000), ""},
        P{"4", "Chips", 3, cash, 2, 6, 55000, 1999, 45000, "+10,000", reward("1", 55000), ""},
        P{"5", "Chips", 4, cash, 1, 5, 150000, 4999, 0, "", reward("1", 150000), ""},
        P{"6", "Chips", 5, cash, 3, 2, 320000, 9999, 129.99, "-25%", reward("1", 320000), ""},
        P{"7", "Coins", 0, chips, 1, 1, 50, 200000, 0, "", reward("2", 50), ""},
        P{"8", "Coins", 1, cash, 1, 1, 120, 199, 0, "", reward("2", 120), ""},
        P{"9", "Coins", 2, cash, 2, 3, 300, 499, 250, "", reward("2", 300), ""},
        P{"10", "Coins", 3, cash, 1, 4, 650, 999, 0, "", reward("2", 650), ""},
        P{"11", "Coins", 4, cash, 3, 2, 1500, 1999, 24.99, "-20%", reward("2", 1500), ""},
        P{"12", "Coins", 5, cash, 1, 5, 4000, 4999, 0, "", reward("2", 4000), ""},
        P{"13", "Boosters", 0, coins, 1, 1, 5, 2500, 0, "", reward("3", 5), ""},
        P{"14", "Boosters", 1, coins, 1, 1, 12, 5000, 0, "", reward("3", 12), ""},
        P{"15", "Boosters", 2, coins, 2, 3, 30, 11000, 25, "", reward("3", 30), ""},
        P{"16", "Boosters", 3, coins, 1, 4, 70, 22000, 0, "", reward("3", 70), ""},
        P{"17", "Boosters", 4, coins, 3, 2, 160, 45000, 550, "-18%", reward("3", 160), ""},
        P{"18", "Boosters", 5, coins, 1, 5, 400, 99900, 0, "", reward("3", 400), ""},
        P{"19", "Keys", 0, chips, 1, 1, 2, 100000, 0, "", reward("4", 2), ""},
        P{"20", "Keys", 1, chips, 1, 1, 5, 220000, 0, "", reward("4", 5), ""},
        P{"21", "Keys", 2, chips, 2, 3, 12, 500000, 10, "", reward("4", 12), ""},
        P{"22", "Keys", 3, chips, 1, 4, 30, 1100000, 0, "", reward("4", 30), ""},
        P{"23", "Keys", 4, chips, 3, 2, 70, 2400000, 28000, "-14%", reward("4", 70), ""},
        P{"24", "Keys", 5, chips, 1, 5, 150, 4800000, 0, "", reward("4", 150), ""},
        // The weekend offer's combo: chips, coins and boosters for one price.
        P{"25", "", 0, cash, 3, 2, 30000, 499, 9.99, "-50%", R"({"1":30000,"2":100,"3":10})",
          R"({"1":30000,"2":100,"3":10})"},
    };
}

}  // namespace

// The result is a new object at each call. Banner text and combo data are left out when empty, so
// the reader must cope with the missing keys.
Value StoreCatalog::Pack::record() const {
    Value r = Value::object();
    r.set("id", id);
    r.set("currency", currency);
    r.set("sale_type", saleType);
    r.set("banner_type", bannerType);
    r.set("count", count);
    // Cash prices keep their cents; chips and coins are whole.
    if (currency == CURRENCY_CASH)
        r.set("price", static_cast<double>(priceCents) / 100);
    else
        r.set("price", priceCents / 100);
    // Kept as a fractional number because it may be a price such as 24.99 as well as a count.
    r.set("saleRelatedCount", saleRelated);
    if (!bannerText.empty()) r.set("banner_text", bannerText);
    r.set("rewards", rewards);
    if (!comboData.empty()) r.set("combo_data", comboData);
    return r;
}

bool StoreCatalog::createTables() {
    if (!db_.execute("CREATE TABLE IF NOT EXISTS store_packs (id TEXT PRIMARY KEY, tab TEXT NOT NULL, "
                     "position INTEGER NOT NULL, currency INTEGER NOT NULL, sale_type INTEGER NOT NULL, "
                     "banner_type INTEGER NOT NULL, count INTEGER NOT NULL, price_cents INTEGER NOT NULL, "
                     "sale_related REAL NOT NULL, banner_text TEXT NOT NULL, rewards TEXT NOT NULL, "
                     "combo_data TEXT NOT NULL)"))
        return false;
    // The count and the inserts share one unit of work, so the table ends up with the whole
    // standard set or, after a failed insert, none of it.
    auto unit = db_.writing();
    Database::Statement count(db_, "SELECT COUNT(*) FROM store_packs");
    // Packs are added only to an empty table. Editing standardPacks() therefore does not alter a
    // database that already has rows.
    if (!count.step() || count.integer(0) > 0) return true;
    for (const auto& p : standardPacks()) {
        Database::Statement insert(db_, "INSERT INTO store_packs (id, tab, position, currency, sale_type, banner_type, "
                                        "count, price_cents, sale_related, banner_text, rewards, combo_data) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        insert.bind(1, p.id).bind(2, p.tab).bind(3, std::int64_t{p.position}).bind(4, std::int64_t{p.currency});
        insert.bind(5, std::int64_t{p.saleType}).bind(6, std::int64_t{p.bannerType}).bind(7, p.count);
        // The compared figure is bound as text, 24.99 becoming "24.990000"; the REAL column turns
        // it back into a number.
        insert.bind(8, p.priceCents).bind(9, std::to_string(p.saleRelated)).bind(10, p.bannerText);
        insert.bind(11, p.rewards).bind(12, p.comboData);
        if (!insert.run()) {
            unit.rollback();
            return false;
        }
    }
    return true;
}

// Every query passed here must name the twelve columns in the order read below, since they are
// fetched by position. A null key means the SQL has no placeholder to fill.
std::vector<StoreCatalog::Pack> StoreCatalog::select(const char* sql, const std::string* key) {
    // The lock is held until the last row is read, because the statement steps through the
    // database as the loop runs.
    auto unit = db_.lock();
    Database::Statement query(db_, sql);
    if (key) query.bind(1, *key);
    std::vector<Pack> packs;
    while (query.step()) {
        Pack p;
        p.id = query.text(0);
        p.tab = query.text(1);
        p.position = static_cast<int>(query.integer(2));
        p.currency = static_cast<int>(query.integer(3));
        p.saleType = static_cast<int>(query.integer(4));
        p.bannerType = static_cast<int>(query.integer(5));
        p.count = query.integer(6);
        p.priceCents = query.integer(7);
        p.saleRelated = std::atof(query.text(8).c_str());
        p.bannerText = query.text(9);
        p.rewards = query.text(10);
        p.comboData = query.text(11);
        packs.push_back(std::move(p));
    }
    return packs;
}

std::optional<StoreCatalog::Pack> StoreCatalog::find(const std::string& id) {
    auto packs = select("SELECT id, tab, position, currency, sale_type, banner_type, count, price_cents, "
                        "sale_related, banner_text, rewards, combo_data FROM store_packs WHERE id = ?",
                        &id);
    // The id is the primary key, so there is at most one row, and an unknown id gives nullopt.
    if (packs.empty()) return std::nullopt;
    return packs.front();
}

// Read outside the lock, which a caller inside a unit of work of the database would otherwise
// take in the other order.
Value StoreCatalog::storeData() {
    {
        std::lock_guard lock(madeMutex_);
        if (storeData_) return *storeData_;
    }
    Value made = readStoreData();
    std::lock_guard lock(madeMutex_);
    // Two threads may both find nothing kept and read the table. The first to return here stores
    // its value and the other drops its own, so all callers share one object.
    if (!storeData_) storeData_ = made;
    return *storeData_;
}

bool StoreCatalog::isWeekend(std::int64_t serverTimeSeconds) {
    constexpr std::int64_t kDay = 86400;
    // 1970-01-01 was a Thursday: day 2 of the count is a Saturday, day 3 a Sunday.
    const std::int64_t days = serverTimeSeconds >= 0 ? serverTimeSeconds / kDay : (serverTimeSeconds - kDay + 1) / kDay;
    // The remainder of a negative day is negative, so 7 is added before the second remainder. Day
    // -1 becomes 6, a Wednesday; day 9 becomes 2, a Saturday.
    const std::int64_t fromThursday = ((days % 7) + 7) % 7;
    return fromThursday == 2 || fromThursday == 3;
}

// Works like storeData(): the offers are read with madeMutex_ released, and the first stored
// result is the one everyone gets.
Value StoreCatalog::allSales() {
    {
        std::lock_guard lock(madeMutex_);
        if (salesData_) return *salesData_;
    }
    Value made = readSalesData();
    std::lock_guard lock(madeMutex_);
    if (!salesData_) salesData_ = made;
    return *salesData_;
}

Value StoreCatalog::salesData(std::int64_t serverTimeSeconds) {
    Value all = allSales();
    // At weekends the shared array itself is returned. On other days a new array is made, but the
    // offers in it are still the shared ones, so neither result may be changed.
    if (isWeekend(serverTimeSeconds)) return all;
    Value running = Value::array();
    for (std::size_t i = 0; i < all.length(); ++i)
        if (all.at(i).get("weekend_only").isNullish()) running.push(all.at(i));
    return running;
}

Value StoreCatalog::readStoreData() {
    Value data = Value::object();
    // All four lists are made up front, so a tab without packs still appears as an empty array.
    for (const char* tab : {"Chips", "Coins", "Boosters", "Keys"})
        data.set(tab, Value::array());
    // Packs without a tab are left out here; they are reached by id through find(). Sorting by
    // position fixes the order within each list.
    for (const auto& p : select("SELECT id, tab, position, currency, sale_type, banner_type, count, price_cents, "
                                "sale_related, banner_text, rewards, combo_data FROM store_packs "
                                "WHERE tab <> '' ORDER BY tab, position",
                                nullptr)) {
        // The list is a handle to the array inside data, so pushing to it fills the store data
        // without setting it again. A tab other than the four gives no array and its pack is
        // skipped.
        Value list = data.get(p.tab);
        if (list.isArray()) list.push(p.record());
    }
    return data;
}

Value StoreCatalog::readSalesData() {
    Value sales = Value::array();
    // The bundle is looked up by its fixed id, and the offer is dropped when the table has no such
    // pack. The chips sale below does not depend on the table.
    if (auto combo = find("25")) {
        Value offer = Value::object();
        offer.set("action_type", "DIRECT_BUY");
        offer.set("swf_url", "art/sales/sale_direct_buy.json");
        offer.set("title", "WEEKEND BONANZA");
        offer.set("desc_small", "This weekend only");
        // salesData() tests only whether this key is present, so an offer for every day must leave
        // it out; setting it to false would still hide the offer on weekdays.
        offer.set("weekend_only", true);
        offer.set("desc_full", "Chips, coins and boosters in one big bundle");
        Value packs = Value::array();
        packs.push(combo->record());
        offer.set("pack_info", packs);
        sales.push(offer);
    }
    Value store = Value::object();
    store.set("action_type", "LAUNCH_STORE");
    store.set("swf_url", "art/sales/sale_launch_store.json");
    store.set("title", "CHIPS SALE");
    store.set("desc_small", "More chips for your money");
    store.set("desc_full", "Every chips pack is bigger today. Don't miss out!");
    sales.push(store);
    return sales;
}

}  // namespace backend
