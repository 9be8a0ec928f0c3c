/*
 * Answers billing requests as JSON and keeps the orders in the billing_orders table. handle()
 * checks the session signature and then passes the numeric user id to the operation asked for. An
 * order starts in purchase(), shows in inventory() until consume() sets its consumed flag, and
 * carries a separate credited flag that markCredited() sets. findOrder() and markCredited() are
 * not reachable through handle() and serve other code in the back end.
 */
#include "backend/BillingStandIn.h"

#include <openssl/rand.h>

#include <cstdio>
#include <sstream>

#include "platform/value/Json.h"

namespace backend {

using platform::Value;

namespace {

// Fills in "ok" from the status only when the body has none, so a value set by the caller stays.
BillingStandIn::Reply answer(Value body, int status = 200) {
    if (body.get("ok").isNullish()) body.set("ok", status == 200 ? 1 : 0);
    return {status, platform::Json::stringify(body)};
}

BillingStandIn::Reply refusal(const std::string& why, int status = 400) {
    Value body = Value::object();
    body.set("ok", 0);
    body.set("error", why);
    return answer(body, status);
}

// Cents are padded to two digits: 499 becomes "$4.99" and 1005 becomes "$10.05".
std::string priceText(std::int64_t cents) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "$%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    return buffer;
}

// At most 18 digits always fit a signed 64-bit number, so std::stoll in handle() cannot throw.
// Signs and spaces are refused too.
bool isDigits(const std::string& text) {
    return !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// consumed and credited start at 0 by default, which is why the insert in purchase() leaves them
// out.
bool BillingStandIn::createTables() {
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS billing_orders (order_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL, "
        "sku TEXT NOT NULL, receipt TEXT NOT NULL, signature TEXT NOT NULL, "
        "consumed INTEGER NOT NULL DEFAULT 0, credited INTEGER NOT NULL DEFAULT 0, "
        "created_at INTEGER NOT NULL)");
}

// The session is checked before the action is looked at, so even an unknown action gets 403
// without a valid signature.
BillingStandIn::Reply BillingStandIn::handle(const std::string& action, const FormFields& form) {
    const std::string userId = formField(form, "user_id");
    if (!isDigits(userId) || !signer_.verify(userId, formField(form, "user_sig")))
        return refusal("invalid session signature", 403);
    const std::int64_t id = std::stoll(userId);
    // Reaching this point is the whole test: the reply says only that the session holds.
    if (action == "status") return answer(Value::object());
    if (action == "inventory") return inventory(id);
    if (action == "purchase") return purchase(id, formField(form, "sku"));
    if (action == "consume") return consume(id, formField(form, "sku"));
    if (action == "details") return details(formField(form, "skus"));
    return refusal("unknown billing operation", 404);
}

// Eight random bytes give four groups of four hex digits. The bytes 01 23 45 67 89 AB CD EF become
// "GPA.0123-4567-89AB-CDEF", with no dash after the last group.
std::string BillingStandIn::newOrderId() {
    unsigned char bytes[8];
    RAND_bytes(bytes, sizeof bytes);
    std::ostringstream id;
    id << "GPA.";
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        char part[3];
        std::snprintf(part, sizeof part, "%02X", bytes[i]);
        id << part;
        if (i % 2 == 1 && i + 1 < sizeof bytes) id << "-";
    }
    return id.str();
}

BillingStandIn::Reply BillingStandIn::purchase(std::int64_t userId, const std::string& sku) {
    const std::string prefix = SKU_PREFIX;
    // rfind from position 0 matches only at the start, so this is a prefix test. What follows the
    // prefix is the pack id looked up in the catalogue.
    if (sku.rfind(prefix, 0) != 0) return refusal("Item unavailable");
    auto pack = catalog_.find(sku.substr(prefix.size()));
    if (!pack || pack->currency != StoreCatalog::CURRENCY_CASH) return refusal("Item unavailable");
    // Opened before the ownership check so that the count and the insert belong to one unit.
    // Otherwise two purchases at once could both count 0 and both be recorded.
    auto unit = db_.writing();
    Database::Statement owned(db_,
                              "SELECT COUNT(*) FROM billing_orders WHERE user_id = ? AND sku = ? AND consumed = 0");
    owned.bind(1, userId).bind(2, sku);
    if (owned.step() && owned.integer(0) > 0) return refusal("Item already owned");
    const std::string orderId = newOrderId();
    Value receipt = Value::object();
    receipt.set("orderId", orderId);
    receipt.set("packageName", PACKAGE);
    receipt.set("productId", sku);
    // The clock gives seconds, while the receipt carries milliseconds.
    receipt.set("purchaseTime", now_() * 1000);
    receipt.set("purchaseState", 0);
    receipt.set("obfuscatedAccountId", std::to_string(userId));
    // Exactly this text is signed, stored and later handed out by inventory(). Building the JSON
    // again could change its bytes, and the signature would no longer match.
    const std::string receiptText = platform::Json::stringify(receipt);
    const std::string signature = key_.sign(receiptText);
    // sign() reports failure as an empty string, and an order without a signature must not be
    // stored.
    if (signature.empty()) return refusal("the order could not be signed", 500);
    Database::Statement insert(db_,
                               "INSERT INTO billing_orders (order_id, user_id, sku, receipt, signature, created_at) "
                               "VALUES (?, ?, ?, ?, ?, ?)");
    insert.bind(1, orderId).bind(2, userId).bind(3, sku).bind(4, receiptText).bind(5, signature).bind(6, now_());
    if (!insert.run()) unit.rollback();
    if (!unit.commit()) return refusal("the order could not be recorded", 500);
    Value body = Value::object();
    body.set("orderId", orderId);
    return answer(body);
}

// Credited orders stay listed as long as they are not consumed. Orders made in the same second
// share created_at, so rowid keeps them in the order of insertion.
BillingStandIn::Reply BillingStandIn::inventory(std::int64_t userId) {
    auto unit = db_.lock();
    Database::Statement query(db_, "SELECT order_id, sku, receipt, signature FROM billing_orders "
                                   "WHERE user_id = ? AND consumed = 0 ORDER BY created_at, rowid");
    query.bind(1, userId);
    Value purchases = Value::array();
    while (query.step()) {
        Value p = Value::object();
        p.set("orderId", query.text(0));
        p.set("sku", query.text(1));
        p.set("receipt", query.text(2));
        p.set("signature", query.text(3));
        purchases.push(p);
    }
    Value body = Value::object();
    body.set("purchases", purchases);
    return answer(body);
}

// Works by product, not by order id, which is enough because purchase() allows one unconsumed
// order per player and product. Once consumed, the product can be bought again.
BillingStandIn::Reply BillingStandIn::consume(std::int64_t userId, const std::string& sku) {
    auto unit = db_.writing();
    Database::Statement update(db_,
                               "UPDATE billing_orders SET consumed = 1 WHERE user_id = ? AND sku = ? AND consumed = 0");
    update.bind(1, userId).bind(2, sku);
    if (!update.run()) return refusal("the order could not be consumed", 500);
    // An update that matches no row still succeeds, so only the count of changed rows tells
    // whether the player owned the item.
    Database::Statement changed(db_, "SELECT changes()");
    if (!changed.step() || changed.integer(0) == 0) return refusal("Item not owned");
    if (!unit.commit()) return refusal("the order could not be consumed", 500);
    return answer(Value::object());
}

// Products that are unknown or not sold for cash are left out without an error, so the reply may
// hold fewer items than were asked for, or none.
BillingStandIn::Reply BillingStandIn::details(const std::string& skus) {
    Value items = Value::array();
    std::istringstream list(skus);
    const std::string prefix = SKU_PREFIX;
    for (std::string sku; std::getline(list, sku, ',');) {
        if (sku.rfind(prefix, 0) != 0) continue;
        auto pack = catalog_.find(sku.substr(prefix.size()));
        if (!pack || pack->currency != StoreCatalog::CURRENCY_CASH) continue;
        Value item = Value::object();
        item.set("sku", sku);
        // A pack with count 500 and tab "chips" is titled "500 chips"; with an empty tab it is
        // "500 bundle".
        item.set("title", std::to_string(pack->count) + " " + (pack->tab.empty() ? "bundle" : pack->tab));
        item.set("description", pack->rewards);
        item.set("price", priceText(pack->priceCents));
        items.push(item);
    }
    Value body = Value::object();
    body.set("items", items);
    return answer(body);
}

// Finds consumed and credited orders as well, so the caller has to look at the flags.
std::optional<BillingStandIn::Order> BillingStandIn::findOrder(const std::string& orderId) {
    auto unit = db_.lock();
    Database::Statement query(db_, "SELECT order_id, user_id, sku, receipt, signature, consumed, credited "
                                   "FROM billing_orders WHERE order_id = ?");
    query.bind(1, orderId);
    if (!query.step()) return std::nullopt;
    Order order;
    order.orderId = query.text(0);
    order.userId = query.integer(1);
    order.sku = query.text(2);
    order.receipt = query.text(3);
    order.signature = query.text(4);
    order.consumed = query.integer(5) != 0;
    order.credited = query.integer(6) != 0;
    return order;
}

// The condition on credited makes this work once per order: a second call changes no row and
// returns false, so a caller can tie the payment to a true result. It opens no unit itself, and
// changes() speaks of the connection's latest write, so no other write may come between the two
// statements.
bool BillingStandIn::markCredited(const std::string& orderId) {
    Database::Statement update(db_, "UPDATE billing_orders SET credited = 1 WHERE order_id = ? AND credited = 0");
    update.bind(1, orderId);
    if (!update.run()) return false;
    Database::Statement changed(db_, "SELECT changes()");
    return changed.step() && changed.integer(0) == 1;
}

}  // namespace backend
