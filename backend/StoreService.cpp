/*
 * Turns pack purchases into changes of a player's counters, by two paths. Packs priced in chips or
 * coins are paid from the stored balance, with price and rewards merged into one change. Cash
 * packs are credited from a signed receipt matched to a recorded order, whose credited mark is
 * saved together with the rewards. Both paths take prices and rewards from the catalogue, never
 * from the request, and read the player again afterwards so that the reply shows the new balances.
 */
#include "backend/StoreService.h"

#include "backend/ServiceFailure.h"
#include "platform/value/Json.h"

namespace backend {

using platform::Value;

namespace {

Value balances(const Player& p) {
    Value b = Value::object();
    b.set("chips", p.chips);
    b.set("coins", p.coins);
    b.set("boosters", p.boosters);
    b.set("keys", p.keys);
    return b;
}

// A verdict on a cash purchase: the app consumes on every status but "retry".
Value verdict(const std::string& status, const std::string& message) {
    Value v = Value::object();
    v.set("success", 0);
    v.set("status", status);
    v.set("message", message);
    v.set("rwd", "");
    return v;
}

// A reward object's chips, coins, boosters, keys and experience as a change of the counters.
PlayerStore::Delta payment(const std::string& rewardsJson) {
    const Value rewards = platform::Json::parseOr(rewardsJson, Value::object());
    PlayerStore::Delta d;
    d.chips = rewards.get("1").toInt64();
    d.coins = rewards.get("2").toInt64();
    d.boosters = rewards.get("3").toInt64();
    d.keys = rewards.get("4").toInt64();
    d.xp = rewards.get("7").toInt64();
    return d;
}

// Makes a missing field an empty string, so the callers can test or compare it like any other
// text.
std::string text(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

}  // namespace

Value StoreService::buy(const Value& params, std::int64_t userId) {
    const std::string id = text(params.get("item_id"));
    if (id.empty()) return failed(kErrorMalformed, "item_id is missing");
    auto pack = catalog_.find(id);
    // Cash packs are refused here, since they may be credited only against a receipt.
    if (!pack || (pack->currency != StoreCatalog::CURRENCY_CHIPS && pack->currency != StoreCatalog::CURRENCY_COINS))
        return failed(kErrorRefused, "no such pack for chips or coins");
    auto unit = db_.writing();
    // Looked up first so that an unknown player gets a different error from one who cannot pay.
    if (!players_.find(userId)) return failed(kErrorNoPlayer, "no such player");
    const std::int64_t price = pack->priceCents / 100;
    // Price and rewards go into one change, so neither can be applied without the other. Pack 7
    // costs 200000 / 100 = 2000 chips and gives chips -2000, coins +50.
    PlayerStore::Delta change = payment(pack->rewards);
    (pack->currency == StoreCatalog::CURRENCY_CHIPS ? change.chips : change.coins) -= price;
    // Refused by the store itself when the balance cannot pay.
    if (!players_.addProgress(userId, change)) return failed(kErrorRefused, "not enough funds");
    auto player = players_.find(userId);
    if (!player || !unit.commit()) return failed(kErrorRefused, "not saved");
    Value reply = Value::object();
    reply.set("success", 1);
    reply.set("rwd", pack->rewards);
    reply.set("balances", balances(*player));
    return reply;
}

Value StoreService::verifyPurchase(const Value& params, std::int64_t userId) {
    const std::string receipt = text(params.get("receipt"));
    const std::string signature = text(params.get("signature"));
    // The signature covers the receipt's exact text, so it is checked before any field is parsed
    // out of it.
    if (!BillingKey::verify(billing_.key().publicKeyBase64(), receipt, signature))
        return verdict("refused", "the receipt's signature does not check out");
    const Value fields = platform::Json::parseOr(receipt, Value::object());
    const std::string orderId = text(fields.get("orderId"));
    const std::string sku = text(fields.get("productId"));
    auto unit = db_.writing();
    auto order = billing_.findOrder(orderId);
    // A valid signature does not show who is asking. The player, the product and the full receipt
    // text must match the recorded order, and the account id inside the receipt must be this
    // player's.
    if (!order || order->userId != userId || order->sku != sku || order->receipt != receipt ||
        text(fields.get("obfuscatedAccountId")) != std::to_string(userId))
        return verdict("refused", "no such order for this player");
    // Consumed is tested before credited, so an order that is both reports "consumed". One
    // credited but not yet consumed gets "delivered" with the current balances and is not paid
    // again.
    if (order->consumed) return verdict("consumed", "this purchase was delivered and consumed before");
    auto player = players_.find(userId);
    if (!player) return verdict("refused", "no such player");
    if (order->credited) {
        Value v = verdict("delivered", "this purchase was credited before");
        v.set("balances", balances(*player));
        return v;
    }
    const std::string prefix = BillingStandIn::SKU_PREFIX;
    // The product id is the prefix followed by the pack id, so the prefix plus "3" finds pack 3.
    // The rfind from position 0 matches only at the start.
    auto pack = sku.rfind(prefix, 0) == 0 ? catalog_.find(sku.substr(prefix.size())) : std::nullopt;
    if (!pack || pack->currency != StoreCatalog::CURRENCY_CASH) return verdict("refused", "no such product");
    // The steps run in order and stop at the first failure. The rollback then undoes the credited
    // mark too; otherwise a retry would find the order credited and the player would never be
    // paid.
    if (!billing_.markCredited(orderId) || !players_.addProgress(userId, payment(pack->rewards)) ||
        !(player = players_.find(userId)))
        unit.rollback();
    if (!unit.commit()) return verdict("retry", "the purchase could not be saved; it will be tried again");
    Value reply = Value::object();
    reply.set("success", 1);
    reply.set("rwd", pack->rewards);
    reply.set("balances", balances(*player));
    return reply;
}

}  // namespace backend
