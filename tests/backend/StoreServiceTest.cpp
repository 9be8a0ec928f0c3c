// The server's side of purchases: the pack table, "StoreData.buy", the billing stand-in's
// orders and receipts, and "Gstore.get".
#include "backend/StoreService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "backend/BillingKey.h"
#include "backend/BillingStandIn.h"
#include "platform/value/Json.h"
#include "support/TempFolder.h"

namespace {

using platform::Value;

class StoreServiceTest : public ::testing::Test {
protected:
    // The tables must exist before the logins write to them. A failed ASSERT here ends SetUp, and
    // gtest then skips the test body.
    void SetUp() override {
        ASSERT_TRUE(players.createTables());
        ASSERT_TRUE(catalog.createTables());
        ASSERT_TRUE(billing.createTables());
        ASSERT_TRUE(key.open(""));
        auto p = players.login("guest:device", "device", "2026-12-28 10:00:00");
        ASSERT_TRUE(p);
        id = p->id;
        other = players.login("guest:other", "other", "2026-12-28 10:00:00")->id;
    }
    // Goes straight to the service with the player's id as an argument, so no signature is
    // involved in these purchases.
    Value buy(const std::string& item) {
        Value params = Value::object();
        params.set("item_id", item);
        return store.buy(params, id);
    }
    // The form is taken by value because the user's id and signature are appended to it. The
    // signature covers the decimal text of the id, so a call is correctly signed for whichever
    // user is passed.
    backend::BillingStandIn::Reply call(const std::string& action, std::int64_t user, backend::FormFields form = {}) {
        form.emplace_back("user_id", std::to_string(user));
        form.emplace_back("user_sig", signer.sign(std::to_string(user)));
        return billing.handle(action, form);
    }
    // Buys the product at the stand-in and returns the owned purchase.
    Value ownedPurchase(const std::string& sku, std::int64_t user) {
        // An EXPECT rather than an ASSERT, since gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_EQ(call("purchase", user, {{"sku", sku}}).status, 200);
        const Value owned = *platform::Json::parse(call("inventory", user).body);
        // Takes the last entry in the inventory, so at least one purchase must be owned; an empty
        // list has no index length() - 1.
        return owned.get("purchases").at(owned.get("purchases").length() - 1);
    }
    // Receipt and signature are separate arguments so that a test can alter one and keep the
    // other.
    Value verify(const std::string& receipt, const std::string& signature, std::int64_t user) {
        Value params = Value::object();
        params.set("receipt", receipt);
        params.set("signature", signature);
        return store.verifyPurchase(params, user);
    }

    // Members are built from top to bottom and destroyed in reverse. The later ones are
    // constructed from db, catalog, signer, key and billing, so the order of these lines must keep
    // each one below what it uses.
    backend::Database db{":memory:"};
    backend::PlayerStore players{db};
    backend::StoreCatalog catalog{db};
    backend::SessionSigner signer{"store-secret"};
    backend::BillingKey key;
    backend::BillingStandIn billing{db, catalog, signer, key, [] { return std::int64_t{1800000000}; }};
    backend::StoreService store{db, players, catalog, billing};
    std::int64_t id = 0, other = 0;
};

TEST_F(StoreServiceTest, StoreDataListsSixPacksPerTabAndTheSaleOffers) {
    const Value data = catalog.storeData();
    for (const char* tab : {"Chips", "Coins", "Boosters", "Keys"})
        EXPECT_EQ(data.get(tab).length(), 6u) << tab;
    EXPECT_DOUBLE_EQ(data.get("Chips").at(1).get("price").toNumber(), 4.99);
    EXPECT_EQ(data.get("Keys").at(0).get("price").toInt(), 1000);
}

// The offers say what is true on the day they are served: the weekend bundle only at the weekend.
TEST_F(StoreServiceTest, TheWeekendBundleIsOfferedOnSaturdayAndSundayOnly) {
    struct Case {
        const char* day;
        std::int64_t at;  // seconds, UTC
        bool weekend;
    };
    // The cases sit on both edges of the weekend. 1798847999 and 1798848000 are one second apart
    // across Friday's midnight, and 1798848000 + 172800 = 1799020800 is the first second of
    // Monday, already outside.
    const Case cases[] = {
        {"Thursday 31 Dec 2026, noon", 1798718400, false},   {"Friday 1 Jan 2027, 23:59:59", 1798847999, false},
        {"Saturday 2 Jan 2027, midnight", 1798848000, true}, {"Sunday 3 Jan 2027, 23:59:59", 1799020799, true},
        {"Monday 4 Jan 2027, midnight", 1799020800, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const Value sales = catalog.salesData(c.at);
        std::vector<std::string> titles;
        for (std::size_t i = 0; i < sales.length(); ++i)
            titles.push_back(sales.at(i).get("title").toString());
        if (c.weekend) {
            // The exact list also fixes the order, with the bundle ahead of the standing sale. It
            // is an ASSERT because the next line indexes the first offer.
            ASSERT_EQ(titles, (std::vector<std::string>{"WEEKEND BONANZA", "CHIPS SALE"}));
            EXPECT_EQ(sales.at(0).get("pack_info").at(0).get("id").toString(), "25");
        } else {
            EXPECT_EQ(titles, std::vector<std::string>{"CHIPS SALE"});
        }
    }
}

TEST_F(StoreServiceTest, BuyChecksTheStoredBalanceTakesThePriceAndPays) {
    // Pack 7: 50 coins for 2000 chips; a new player holds 2000 chips and 20 coins.
    const Value bought = buy("7");
    EXPECT_EQ(bought.get("success").toInt(), 1);
    // The reward is JSON held in a string, so it is compared as text. Key "2" stands for coins: 20
    // + 50 gives the 70 checked below.
    EXPECT_EQ(bought.get("rwd").toString(), R"({"2":50})");
    auto p = players.find(id);
    EXPECT_EQ(p->chips, 0);
    EXPECT_EQ(p->coins, 70);
    EXPECT_EQ(bought.get("balances").get("coins").toInt(), 70);

    struct Case {
        const char* item;
        const char* why;
    };
    // The first refusal relies on the purchase above having brought the chips to 0, below the 2000
    // that pack 7 costs. Item "1" gets the same answer as the unknown "999", because this call
    // sells only packs priced in chips or coins.
    for (const Case& c : {Case{"7", "not enough funds"}, Case{"1", "no such pack for chips or coins"},
                          Case{"999", "no such pack for chips or coins"}, Case{"", "item_id is missing"}}) {
        const Value refused = buy(c.item);
        EXPECT_NE(refused.get("error").toInt(), 0) << c.item;
        EXPECT_EQ(refused.get("message").toString(), c.why) << c.item;
    }
    EXPECT_EQ(players.find(id)->coins, 70) << "a refusal changes nothing";
}

// The steps follow one receipt through its life: refused, credited, delivered, consumed. The
// refusals come first, so that an unchanged 20 coins proves that none of them paid.
TEST_F(StoreServiceTest, ReceiptIsCreditedOnceAndOnlyToItsOwnPlayer) {
    const Value owned = ownedPurchase("andp_12", id);
    const std::string receipt = owned.get("receipt").toString();
    const std::string signature = owned.get("signature").toString();
    EXPECT_EQ(call("purchase", id, {{"sku", "andp_12"}}).status, 400) << "an owned product is not sold twice";

    EXPECT_EQ(verify(receipt, signature, other).get("status").toString(), "refused") << "another player's order";
    std::string forged = receipt;
    // Both product names have 7 characters, so only the content of the receipt changes and its
    // length stays the same. The receipt must hold the product name as plain text, otherwise
    // find() returns npos and replace() throws.
    forged.replace(forged.find("andp_12"), 7, "andp_06");
    EXPECT_EQ(verify(forged, signature, id).get("status").toString(), "refused") << "a changed receipt";
    // Swaps the first four characters of the signature and keeps its length, this time with the
    // true receipt.
    EXPECT_EQ(verify(receipt, "AAAA" + signature.substr(4), id).get("status").toString(), "refused");
    EXPECT_EQ(players.find(id)->coins, 20) << "nothing credited on a refusal";

    const Value credited = verify(receipt, signature, id);
    EXPECT_EQ(credited.get("success").toInt(), 1);
    EXPECT_EQ(credited.get("rwd").toString(), R"({"2":4000})");
    EXPECT_EQ(players.find(id)->coins, 4020);

    // A repeat is not an error: it reports success 0 with the status "delivered" and still carries
    // the current balances, 20 + 4000 = 4020 coins.
    const Value again = verify(receipt, signature, id);
    EXPECT_EQ(again.get("success").toInt(), 0);
    EXPECT_EQ(again.get("status").toString(), "delivered");
    EXPECT_EQ(again.get("balances").get("coins").toInt(), 4020);

    // Consuming ends the ownership, so a second consume finds nothing and gets 400. The order
    // itself is still remembered, which is why the receipt below answers "consumed" instead of
    // paying again.
    EXPECT_EQ(call("consume", id, {{"sku", "andp_12"}}).status, 200);
    EXPECT_EQ(call("consume", id, {{"sku", "andp_12"}}).status, 400);
    EXPECT_EQ(verify(receipt, signature, id).get("status").toString(), "consumed") << "a replayed receipt";
    EXPECT_EQ(players.find(id)->coins, 4020);
    EXPECT_EQ(platform::Json::parse(call("inventory", id).body)->get("purchases").length(), 0u);
}

TEST_F(StoreServiceTest, StandInChecksThePlayerAndSellsOnlyCashProducts) {
    // Built by hand because call() would append a valid signature. A bad signature gives 403,
    // whereas a product that cannot be sold gives 400.
    backend::FormFields unsigned_ = {{"user_id", std::to_string(id)}, {"user_sig", "nope"}, {"sku", "andp_1"}};
    EXPECT_EQ(billing.handle("purchase", unsigned_).status, 403);
    EXPECT_EQ(call("purchase", id, {{"sku", "andp_7"}}).status, 400) << "pack 7 is sold for chips";
    EXPECT_EQ(call("purchase", id, {{"sku", "1"}}).status, 400);
    // The names go in as one comma-separated field. andp_7 is left out of the answer without
    // failing the request, so two items remain and andp_2 is the first.
    const Value details = *platform::Json::parse(call("details", id, {{"skus", "andp_2,andp_7,andp_25"}}).body);
    ASSERT_EQ(details.get("items").length(), 2u);
    EXPECT_EQ(details.get("items").at(0).get("price").toString(), "$4.99");
}

TEST(BillingKeyFile, IsMadeOnceKeptPrivateAndReadBack) {
    testsupport::TempFolder folder;
    // The test does not make the .billing folder itself, so open() has to cope with a path whose
    // parent is not there yet.
    const auto file = folder.path() / ".billing" / "billing_key.pem";
    std::string publicKey, signature;
    {
        backend::BillingKey key;
        ASSERT_TRUE(key.open(file));
        publicKey = key.publicKeyBase64();
        signature = key.sign("receipt");
    }
    // Masking with perms::all leaves just the owner, group and other bits. The comparison is
    // exact, so one extra bit for group or others fails it.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The first key object has gone out of scope by now, so an equal public key can only come from
    // the file.
    backend::BillingKey again;
    ASSERT_TRUE(again.open(file));
    EXPECT_EQ(again.publicKeyBase64(), publicKey);
    EXPECT_TRUE(backend::BillingKey::verify(publicKey, "receipt", signature));
    // A changed text, a malformed signature and a malformed public key must all come back as false
    // rather than as an exception.
    EXPECT_FALSE(backend::BillingKey::verify(publicKey, "receipt!", signature));
    EXPECT_FALSE(backend::BillingKey::verify(publicKey, "receipt", "not base64"));
    EXPECT_FALSE(backend::BillingKey::verify("garbage", "receipt", signature));
}

// Back ends started together on one data folder: every one starts, and all sign with the one key
// on file.
TEST(BillingKeyFile, BackEndsMakingItAtOnceAllGetTheKeyOnFile) {
    testsupport::TempFolder folder;
    const auto file = folder.path() / ".billing" / "billing_key.pem";
    constexpr int kMakers = 4;
    // Both vectors get their full size before a thread starts, so no element moves while the
    // threads write. Each thread touches only its own index.
    std::vector<backend::BillingKey> keys(kMakers);
    // Ints rather than bools: std::vector<bool> packs its elements into shared bytes, and writes
    // from several threads to neighbouring elements would race.
    std::vector<int> opened(kMakers, 0);
    std::vector<std::thread> makers;
    for (int i = 0; i < kMakers; ++i)
        makers.emplace_back([&, i] { opened[i] = keys[i].open(file) ? 1 : 0; });
    // The joins must come before the results are read, as they are what makes the threads' writes
    // visible here.
    for (auto& maker : makers)
        maker.join();
    backend::BillingKey onFile;
    ASSERT_TRUE(onFile.open(file));
    for (int i = 0; i < kMakers; ++i) {
        EXPECT_EQ(opened[i], 1) << i;
        EXPECT_EQ(keys[i].publicKeyBase64(), onFile.publicKeyBase64()) << i;
    }
    // Exactly one entry in the folder means that the makers which lost the race left no temporary
    // or second file behind.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(file.parent_path()), std::filesystem::directory_iterator{}),
        1);
}

}  // namespace
