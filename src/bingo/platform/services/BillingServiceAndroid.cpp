/*
 * Sells store packs through a billing extension and credits them only after the server has
 * verified the receipt. A purchase runs from purchaseListener to the extension, back through an
 * inventory reload, then to verification and finally to consumption, which triggers the next
 * reload. Owned purchases left from earlier sessions take the same path from the inventory step
 * on. A single order is in flight at a time, marked by _current, and orders that cannot be
 * verified now are set aside in _deferred. The overlay is tied to the player's active purchase and
 * is lifted on whichever path ends it.
 */
#include "bingo/platform/services/BillingServiceAndroid.h"

#include <algorithm>
#include <cmath>

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/device/services/ane/ANEServiceAdjust.h"
#include "bingo/device/services/ane/GoogleAnalyticsService.h"
#include "bingo/device/services/ane/MobileDeviceService.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/store/StorePack.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/GameEnvironment.h"
#include "core/events/GameTimerEvent.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/models/AppParams.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/JsonHelpers.h"
#include "core/view/ViewPort.h"
#include "platform/device/DesktopBillingExtension.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::BillingServiceAndroid, bingo::StartupClassNames::BillingServiceAndroid)

namespace bingo {

using platform::Value;
using Purchase = platform::device::BillingExtension::Purchase;

namespace {

// Names of the store data's sections, searched in this order by packOf and cashSkus.
constexpr const char* kTabKeys[] = {"Chips", "Coins", "Boosters", "Keys"};

// Gives an empty string for a null or undefined value, which lets callers test with empty().
std::string textOf(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

}  // namespace

void BillingServiceAndroid::initService(const Value& params) {
    PACK_ID_PREFIX = SKU_PREFIX;
    // An extension that is already set is kept; otherwise the desktop one is made, and only when a
    // billing address is configured.
    if (!extension) {
        auto app = getInjectedInstance<core::AppParams>();
        const std::string url = app ? textOf(app->getString("billing_url")) : std::string();
        if (!url.empty())
            extension = std::make_shared<platform::device::DesktopBillingExtension>(core::HttpLoads::httpClient(), url);
    }
    BingoAirInAppBase::initService(params);
    if (!isSupported()) {
        log("ANE NOT SUPPORTED");
        return;
    }
    // Has to follow the support test, because registerHandlers uses extension without checking it.
    registerHandlers();
}

void BillingServiceAndroid::registerHandlers() {
    platform::device::BillingExtension::Handlers handlers;
    // The extension may answer after this service has gone.
    std::weak_ptr<bool> alive = _alive;
    handlers.serviceReady = [this, alive] {
        if (!alive.expired()) reloadInventory();
    };
    handlers.serviceUnsupported = [this, alive] {
        if (!alive.expired()) log("billing service not supported.");
    };
    // A success report credits nothing by itself: the reload finds the purchase and starts its
    // verification. Clearing _deferred also gives orders set aside earlier another attempt.
    handlers.purchaseSucceeded = [this, alive](const std::string& sku) {
        if (alive.expired()) return;
        log("Successful purchase of '" + sku + "'");
        _deferred.clear();
        reloadInventory();
    };
    handlers.purchaseFailed = [this, alive](const std::string& sku, const std::string& reason) {
        if (alive.expired()) return;
        onPurchaseFailed(sku, reason);
    };
    handlers.inventoryLoaded = [this, alive](const std::vector<Purchase>& owned) {
        if (alive.expired()) return;
        onInventoryLoaded(owned);
    };
    handlers.inventoryFailed = [this, alive](const std::string& id, const std::string& text) {
        if (alive.expired()) return;
        log("Failed loading inventory: " + id + "/" + text);
        // Without an inventory no delivery will follow, so the overlay would otherwise stay up.
        liftOverlay();
    };
    handlers.consumed = [this, alive](const std::string& sku) {
        if (alive.expired()) return;
        onConsumed(sku);
    };
    handlers.consumeFailed = [this, alive](const std::string& id, const std::string& text) {
        if (alive.expired()) return;
        log("Consume spell failed:" + id + "/" + text);
        // Frees the slot for other orders but starts no reload, so this order is not tried again
        // until something else loads the inventory.
        finishCurrent();
        liftOverlay();
    };
    handlers.itemDetails = [this, alive](const std::vector<platform::device::BillingExtension::ItemDetails>& items) {
        if (alive.expired()) return;
        for (const auto& item : items) {
            log(item.sku, item.title, item.description, item.price);
            // Keyed by the full sku, prefix included, which is why localizedPrice puts the prefix
            // in front of a pack id.
            _prices[item.sku] = item.price;
        }
    };
    handlers.detailsFailed = [this, alive](const std::string& id, const std::string& text) {
        if (alive.expired()) return;
        log("Failed loading details: " + id + "/" + text);
    };
    extension->setHandlers(std::move(handlers));
    // Only the desktop extension asks the game to draw a purchase sheet; for other extensions this
    // step is skipped.
    if (auto desktop = std::dynamic_pointer_cast<platform::device::DesktopBillingExtension>(extension)) {
        desktop->setPurchaseSheet([this](const std::string& sku, std::function<void(bool)> answer) {
            showPurchaseSheet(sku, std::move(answer));
        });
    }
}

void BillingServiceAndroid::preloaderCompleteListener() {
    BingoAirInAppBase::preloaderCompleteListener();
    if (!isSupported()) return;
    if (auto desktop = std::dynamic_pointer_cast<platform::device::DesktopBillingExtension>(extension)) {
        auto app = getInjectedInstance<core::AppParams>();
        // The account is set before the service starts or the inventory is requested, so those
        // calls already run with it.
        desktop->setAccount(app ? textOf(app->getString("user_id")) : "",
                            app ? textOf(app->getString("user_sig")) : "");
    }
    _started = true;
    registerToTimer();
    // A running service is asked for its inventory at once; for one that still has to start, the
    // serviceReady handler does the same later.
    if (extension->isServiceRunning()) {
        reloadInventory();
    } else {
        auto app = getInjectedInstance<core::AppParams>();
        extension->startBillingService(app ? textOf(app->getString("billing_public_key")) : std::string());
    }
    const auto skus = cashSkus();
    if (!skus.empty()) extension->getItemDetails(skus);
}

// An unknown sku and an empty price both give no value, so the caller can choose its own fallback,
// as showPurchaseSheet does.
std::optional<std::string> BillingServiceAndroid::localizedPrice(const std::string& packId) const {
    auto it = _prices.find(SKU_PREFIX + packId);
    if (it == _prices.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

void BillingServiceAndroid::purchaseListener(const Value& request) {
    BingoAirInAppBase::purchaseListener(request);
    // Set for each purchase so that liftOverlay acts once for it, however many paths call it.
    _overlayHeld = true;
    log("purchase", request);
    const std::string sku = SKU_PREFIX + textOf(request.get("item_id"));
    _activePurchaseId = sku;
    // Kept as a fallback for the purchase sheet when the sku is not found in the player's store
    // data.
    _activePackVO = request.get("pack").native<PopupVOStorePack>();
    purchaseItem(sku);
}

void BillingServiceAndroid::purchaseItem(const std::string& sku) {
    dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::SCREEN_PURCHASE, "Google Play"));
    _activePurchaseId = sku;
    extension->purchase(sku);
}

void BillingServiceAndroid::onPurchaseFailed(const std::string& sku, const std::string& reason) {
    log("Failure purchasing '" + sku + "', reason:" + reason);
    // Forgotten here so that a later delivery of the same sku is not taken for one the player is
    // waiting on.
    _activePurchaseId.reset();
    liftOverlay();
    tellPlayer("PURCHASE NOT COMPLETED", "Nothing was charged or credited.\n" + reason);
}

void BillingServiceAndroid::reloadInventory() {
    if (extension) extension->loadInventory();
}

// The store may list an order twice; each order is delivered once.
void BillingServiceAndroid::onInventoryLoaded(const std::vector<Purchase>& owned) {
    // Rebuilt from scratch on each load. _deferred is left alone, so an order set aside stays
    // skipped after an ordinary reload.
    _myPurchases.clear();
    std::set<std::string> seen;
    for (const auto& purchase : owned) {
        // insert reports true in second only for an order id not met before, so the first entry of
        // a repeated order is kept.
        if (seen.insert(purchase.orderId).second) _myPurchases.push_back(purchase);
    }
    deliverNext();
}

// The last owned purchase goes first; one verification at a time.
void BillingServiceAndroid::deliverNext() {
    // While an order is in flight this does nothing; onConsumed and verificationPending bring
    // control back here once it is finished.
    if (_current) return;
    // With orders A, B and C owned and C deferred, B is verified next.
    for (auto it = _myPurchases.rbegin(); it != _myPurchases.rend(); ++it) {
        if (_deferred.count(it->orderId)) continue;
        _currentPurchaseData = *it;
        updateBackendAbtPurchase(*it);
        return;
    }
    // Nothing left to deliver: a purchase still waiting on the overlay has nothing to show.
    if (_activePurchaseId && std::none_of(_myPurchases.begin(), _myPurchases.end(),
                                          [this](const Purchase& p) { return p.sku == *_activePurchaseId; }))
        liftOverlay();
}

void BillingServiceAndroid::updateBackendAbtPurchase(const Purchase& purchase) {
    // Marked before the dispatch, so a reply that comes back at once already matches the current
    // order.
    _current = purchase.orderId;
    _waitedMs = 0;
    Value params = Value::object();
    params.set("receipt", purchase.receipt);
    params.set("signature", purchase.signature);
    // Copied because purchase refers into _myPurchases, which a reload can empty before the reply
    // arrives.
    const std::string orderId = purchase.orderId;
    std::weak_ptr<bool> alive = _alive;
    dispatch(std::make_shared<core::AMFServerCallEvent>(
        API_VERIFY, params, platform::Callback([this, alive, orderId](const Value& reply) {
            if (!alive.expired()) amfPurchaseListener(orderId, reply);
        }),
        platform::Callback([this, alive, orderId](const Value&) {
            if (!alive.expired()) verificationPending(orderId, "the server could not be reached");
        })));
}

void BillingServiceAndroid::amfPurchaseListener(const std::string& orderId, const Value& reply) {
    // An order that ran into the timeout may be answered later, when no order or another one is
    // current. Applying that answer would credit or consume the wrong purchase.
    if (!_current || *_current != orderId || !_currentPurchaseData) {
        log("late verification answer ignored", orderId);
        return;
    }
    const Value success = reply.get("success");
    const std::string status = textOf(reply.get("status"));
    const std::string rwd = textOf(reply.get("rwd"));
    // A copy, since the steps below can lead to finishCurrent, which clears _currentPurchaseData
    // while the sku is still needed.
    const Purchase purchase = *_currentPurchaseData;
    if (success.looseEquals(Value(1))) {
        // The trackers report the store's price as the revenue.
        const auto price = _prices.find(purchase.sku);
        const std::string text = price == _prices.end() ? std::string() : price->second;
        // Skips to the first digit, so "$4.99" is read as 4.99. Text without a digit makes
        // find_first_of return npos; min limits that to the text's length, since substr throws on
        // a start beyond the end.
        const double amount =
            Value::stringToNumber(text.substr(std::min(text.find_first_of("0123456789"), text.size())));
        // A price that is missing or gives no positive finite number is not reported as revenue;
        // the purchase itself is still delivered.
        if (std::isfinite(amount) && amount > 0) {
            if (auto analytics = getInjectedInstance<GoogleAnalyticsService>())
                analytics->trackPurchaseEvent(purchase.orderId, purchase.sku, purchase.sku, "Google Play", amount, 1,
                                              "USD");
            if (auto adjust = getInjectedInstance<ANEServiceAdjust>()) adjust->trackPurchase(purchase.orderId, amount);
        }
        dispatchPurchaseCallback(true, rwd, packOf(purchase.sku), purchase.orderId);
    } else if (status == STATUS_RETRY) {
        // Returns before the consume below, which is what keeps the purchase owned for a later
        // attempt.
        verificationPending(orderId, textOf(reply.get("message")));
        return;
    } else if (status == STATUS_DELIVERED) {
        // Credited before (the game stopped before the consume): the server's counters hold it.
        reconcile(reply.get("balances"));
    } else {
        dispatchPurchaseCallback(false, rwd, packOf(purchase.sku), purchase.orderId);
        tellPlayer("PURCHASE NOT COMPLETED", "Your purchase could not be verified, so nothing was credited.");
    }
    // Reached by credited, already delivered and refused orders alike. The overlay stays up until
    // the extension reports the consume as done or failed.
    extension->consume(purchase.sku);
}

// A passing failure: the purchase stays owned and waits for the next delivery.
void BillingServiceAndroid::verificationPending(const std::string& orderId, const std::string& why) {
    if (!_current || *_current != orderId) return;
    log("verification pending", orderId, why);
    // Must happen before deliverNext, which would otherwise pick the same order again straight
    // away.
    _deferred.insert(orderId);
    // Worked out first, because finishCurrent clears the purchase it compares.
    const bool active = _currentPurchaseData && _activePurchaseId && _currentPurchaseData->sku == *_activePurchaseId;
    // timerListener passes the string held in _current by reference, and this call resets it, so
    // orderId must not be used from here on.
    finishCurrent();
    if (active) {
        liftOverlay();
        tellPlayer("PURCHASE PENDING",
                   "Your payment is safe. We could not confirm it yet and will deliver it on your next visit.");
    }
    deliverNext();
}

void BillingServiceAndroid::onConsumed(const std::string& sku) {
    log("Did consume item:" + sku);
    // Tested before finishCurrent for the same reason. An older order consumed in the background
    // leaves the overlay of the player's own purchase in place.
    if (_activePurchaseId && _currentPurchaseData && _currentPurchaseData->sku == *_activePurchaseId) liftOverlay();
    finishCurrent();
    // Loads a fresh list and so moves on to the next owned order.
    reloadInventory();
}

void BillingServiceAndroid::finishCurrent() {
    _current.reset();
    _currentPurchaseData.reset();
    _waitedMs = 0;
}

// The player's purchase has ended, whichever way: the overlay goes, and the background exit
// counts again.
void BillingServiceAndroid::liftOverlay() {
    // Several endings can meet for one purchase; this keeps the flow-end event from being sent
    // twice.
    if (!_overlayHeld) return;
    _overlayHeld = false;
    removeLoadingScreen();
    Value flow = Value::object();
    flow.set("flow", MobileDeviceService::FLOW_PAYMENT);
    dispatch(std::make_shared<core::GameEvent>(MobileDeviceService::EXTERNAL_FLOW_END, flow));
}

void BillingServiceAndroid::timerListener(core::GameEvent& event) {
    if (!_current) return;
    auto* tick = dynamic_cast<core::GameTimerEvent*>(&event);
    // Adds up the time since verification began; an event that is no timer tick adds 0.
    _waitedMs += tick && tick->vo() ? tick->vo()->delta() : 0;
    // Handled like an unreachable server: the order is set aside and the next one gets its turn.
    if (_waitedMs >= VERIFY_TIMEOUT_MS) verificationPending(*_current, "no answer in time");
}

void BillingServiceAndroid::tellPlayer(const std::string& title, const std::string& body) {
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = title;
    vo->body = body;
    vo->totalButtons = 1;
    vo->buttonTexts = {std::string("OK")};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

// The store's purchase sheet: what is bought and its price, pay or cancel. It lies above the
// loading overlay, as the store's own sheet lies above the game.
void BillingServiceAndroid::showPurchaseSheet(const std::string& sku, std::function<void(bool)> answer) {
    auto pack = packOf(sku);
    // The remembered pack is used only if it belongs to the sku being asked about.
    if (!pack && _activePackVO && _activePurchaseId == sku) pack = _activePackVO;
    static const char* const kGoods[] = {"Chips", "Coins", "Boosters", "Keys"};
    std::string what = sku;
    if (pack) {
        const Value rewards = core::JsonHelpers::jsonObject(pack->rewardJson.value_or("{}"));
        const auto keys = rewards.keys();
        // The first reward key names the kind by a single digit counted from 1: "3" gives 2 and so
        // "Boosters". An empty reward or a longer key gives -1, and "7" gives 6; both are shown as
        // "items".
        const int kind = keys.empty() || keys.front().size() != 1 ? -1 : keys.front()[0] - '1';
        what = std::to_string(pack->itemCount) + " " + (kind >= 0 && kind < 4 ? kGoods[kind] : "items");
    }
    const auto price = pack && pack->id ? localizedPrice(*pack->id) : std::nullopt;
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = "CONFIRM PURCHASE";
    // The store's own price text comes first, then the pack's price with a dollar sign, and a
    // question mark when neither is known.
    vo->body = what + "\nfor " + (price ? *price : pack ? "$" + StorePack::priceText(pack->price) : std::string("?"));
    vo->totalButtons = 2;
    vo->buttonTexts = {std::string("PAY"), std::string("CANCEL")};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    // Shared by all copies of the callback, so the extension gets at most one answer from this
    // sheet. It is set before answering, which also covers a repeated call made during the answer.
    auto answered = std::make_shared<bool>(false);
    vo->callback = platform::Callback([answer, answered](const Value& button) {
        if (*answered) return;
        *answered = true;
        // Button 1 is PAY; any other value counts as a cancel.
        answer(button.toInt() == 1);
    });
    if (auto env = core::GameEnvironment::current()) {
        if (auto viewport = env->getNative<core::ViewPort>(core::GameEnvironment::KEY_VIEWPORT))
            vo->customContainer = viewport->topMostContainer();
    }
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

// Sets the counters to the server's figures.
void BillingServiceAndroid::reconcile(const Value& balances) {
    auto player = getInjectedInstance<BingoPlayer>();
    // A reply without a balances object leaves all counters as they are.
    if (!player || !balances.isObject()) return;
    const std::pair<const char*, std::pair<int, int>> counters[] = {
        {"chips", {PlayerStatChangeEvent::TYPE_CHIPS, player->chips()}},
        {"coins", {PlayerStatChangeEvent::TYPE_COINS, player->coins()}},
        {"boosters", {PlayerStatChangeEvent::TYPE_BOOSTERS, player->boosters()}},
        {"keys", {PlayerStatChangeEvent::TYPE_KEYS, player->keys()}},
    };
    for (const auto& [key, counter] : counters) {
        const Value figure = balances.get(key);
        if (!figure.isNumber()) continue;
        // The event carries a change and not a total: with 120 chips here and 150 on the server,
        // it sends 30. A figure below the local one sends a negative change.
        const int difference = figure.toInt() - counter.second;
        if (difference != 0) dispatch(std::make_shared<PlayerStatChangeEvent>(counter.first, difference));
    }
}

// The pack of a sku from the player's store data, so that every purchase reports its own.
std::shared_ptr<PopupVOStorePack> BillingServiceAndroid::packOf(const std::string& sku) const {
    // rfind with position 0 matches only at the start, so this is a prefix test; a sku without the
    // prefix has no pack.
    if (sku.rfind(SKU_PREFIX, 0) != 0) return nullptr;
    const std::string id = sku.substr(std::string(SKU_PREFIX).size());
    auto player = getInjectedInstance<BingoPlayer>();
    const Value store = player ? player->getData("store_data") : Value(nullptr);
    for (const char* key : kTabKeys) {
        for (const Value& record : store.get(key).elements()) {
            // The first matching record wins, in the order of kTabKeys. A new object is built on
            // each call, so changing the result does not touch the store data.
            if (textOf(record.get("id")) == id) return std::make_shared<PopupVOStorePack>(record);
        }
    }
    return nullptr;
}

// Collects the packs sold for real money, since only these have a price to ask the billing service
// for.
std::vector<std::string> BillingServiceAndroid::cashSkus() const {
    std::vector<std::string> skus;
    auto player = getInjectedInstance<BingoPlayer>();
    const Value store = player ? player->getData("store_data") : Value(nullptr);
    for (const char* key : kTabKeys) {
        for (const Value& record : store.get(key).elements()) {
            if (record.get("currency").toInt() == PopupVOStorePack::CURRENCY_CASH)
                skus.push_back(SKU_PREFIX + textOf(record.get("id")));
        }
    }
    return skus;
}

void BillingServiceAndroid::cleanUp() {
    if (extension) {
        // Cleared before the service is stopped, so stopping it cannot call back into this object
        // through them.
        extension->clearHandlers();
        extension->stopBillingService();
    }
    // Expires the weak pointers held by server callbacks still under way, which then return
    // without touching this object.
    _alive.reset();
    deregisterFromTimer();
    BingoAirInAppBase::cleanUp();
}

}  // namespace bingo
