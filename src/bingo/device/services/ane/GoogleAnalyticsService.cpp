/*
 * Turns the game's tracking calls into hits for the tracker extension. A tracking method returns
 * early without the extension, gathers its fields in a Value object and passes them to send, which
 * adds the user and tracking ids and hands the hit over with the application parameters.
 * initTracker ties the service to the event bus: logged errors become exception hits, and a
 * completed login supplies the user id that later hits carry. Purchases are also passed on to the
 * Flurry and Kochava services.
 */
#include "bingo/device/services/ane/GoogleAnalyticsService.h"

#include <cmath>
#include <exception>

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/device/services/ane/ANEServiceFlurry.h"
#include "bingo/device/services/ane/ANEServiceKochava.h"
#include "bingo/device/services/ane/DeviceServiceKeys.h"
#include "bingo/models/player/BingoPlayerCore.h"
#include "bingo/vo/logger/UserAnalyticsEventVO.h"
#include "core/events/GameEvent.h"
#include "core/events/UserLoginEvent.h"
#include "core/models/AppParams.h"
#include "core/utils/Guard.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::GoogleAnalyticsService, bingo::StartupClassNames::GoogleAnalyticsService)

namespace bingo {

using platform::Value;

namespace {

// An absent label becomes null, while an empty string stays an empty string, so the two remain
// distinct in the hit.
Value labelValue(const BingoGoogleAnalytics::Label& label) {
    return label ? Value(*label) : Value(nullptr);
}

}  // namespace

// May be called more than once: a listener id of zero means not registered, so a second call adds
// no second listener while the first is in place.
void GoogleAnalyticsService::initTracker() {
    if (!isSupported()) {
        log("Google Analytics extension not supported");
        return;
    }
    // The desktop has no store to have referred the install.
    log("Referral - ");
    if (!_errorListener) {
        _errorListener = addEventListener(core::GameEvent::LOG_ERROR, [this](platform::events::Event& e) {
            if (auto* event = dynamic_cast<core::GameEvent*>(&e); event && event->eventData())
                errorListener(event->eventData()->data());
        });
    }
    if (!_loginListener) {
        // Serves one login and then removes itself; a later initTracker call would register it
        // anew. The user id is set before the screen view goes out, so the Login_Complete hit
        // already carries the player's uid.
        _loginListener = addEventListener(core::UserLoginEvent::LOGIN_COMPLETE, [this](platform::events::Event&) {
            removeEventListener(_loginListener);
            _loginListener = 0;
            if (auto player = getInjectedInstance<BingoPlayerCore>()) setUserId(player->id());
            trackScreenView("Login_Complete");
        });
    }
}

void GoogleAnalyticsService::send(const std::string& type, const std::string& name, Value fields) const {
    // Before a user id is known the hit goes out without uid, rather than with an empty one; tid
    // is handled the same way.
    if (!_userId.empty()) fields.set("uid", _userId);
    if (!DeviceServiceKeys::googleAnalyticsTrackingId.empty())
        fields.set("tid", DeviceServiceKeys::googleAnalyticsTrackingId);
    _extension.send(type, name, fields, getInjectedInstance<core::AppParams>());
}

void GoogleAnalyticsService::trackScreenView(const std::string& name, const Value& params) {
    if (!isSupported()) return;
    Value fields = Value::object();
    fields.set("params", params);
    send("screenview", name, fields);
    log("Tracked '" + name + "' view.");
}

void GoogleAnalyticsService::trackEvent(const std::string& category, const std::string& action, const Label& label,
                                        double value) {
    if (!isSupported()) return;
    log("Tracking event ", category, action, labelValue(label));
    Value fields = Value::object();
    fields.set("category", category);
    fields.set("action", action);
    fields.set("label", labelValue(label));
    // A NaN or an infinity is no number to report, so it is sent as null; 0 is finite and stays 0.
    fields.set("value", std::isfinite(value) ? Value(value) : Value(nullptr));
    send("event", action, fields);
}

// One purchase makes two hits, the transaction and then its item, linked by the same
// transactionId. itemId is in neither of them; it goes to the other trackers as packId.
void GoogleAnalyticsService::trackPurchaseEvent(const std::string& transactionId, const std::string& itemId,
                                                const std::string& itemName, const std::string& affiliation,
                                                double price, int quantity, const std::string& currency,
                                                const std::string& category, const Value& params) {
    // This return also covers Flurry and Kochava: without the Google Analytics extension they do
    // not hear of the purchase from here.
    if (!isSupported()) return;
    Value transaction = Value::object();
    transaction.set("transactionId", transactionId);
    transaction.set("affiliation", affiliation);
    transaction.set("revenue", price);
    transaction.set("tax", 0);
    transaction.set("shipping", 0);
    transaction.set("currency", currency);
    transaction.set("params", params);
    send("transaction", transactionId, transaction);
    Value item = Value::object();
    item.set("transactionId", transactionId);
    item.set("itemName", itemName);
    item.set("category", category);
    item.set("price", price);
    item.set("quantity", quantity);
    item.set("currency", currency);
    item.set("params", params);
    send("item", itemName, item);
    // The purchase is recorded above whatever the other trackers do.
    core::Guard::logged([&] {
        Value json = Value::object();
        json.set("packId", itemId);
        json.set("dollar", price);
        json.set("qty", quantity);
        json.set("transactionId", transactionId);
        // The price is the event's text value and the details travel as json: called with price
        // 4.99 and quantity 2, the json holds dollar 4.99 and qty 2.
        auto vo = std::make_shared<UserAnalyticsEventVO>("IN_APP_PURCHASE", Value(price).toString(), json);
        if (auto flurry = getInjectedInstance<ANEServiceFlurry>()) flurry->logEvent(*vo);
        if (auto kochava = getInjectedInstance<ANEServiceKochava>()) kochava->trackEvent(*vo);
    });
    log("Tracked purchase.");
}

void GoogleAnalyticsService::trackSocialEvent(const std::string& action, const std::string& target, const Value& params,
                                              const std::string& network) {
    if (!isSupported()) return;
    Value fields = Value::object();
    fields.set("network", network);
    fields.set("action", action);
    fields.set("target", target);
    fields.set("params", params);
    send("social", action, fields);
    log("Tracked social event.");
}

void GoogleAnalyticsService::errorListener(const Value& record) {
    if (!isSupported()) return;
    Value fields = Value::object();
    fields.set("description", record.get("errorId"));
    fields.set("fatal", record.get("isFatal").toBool());
    fields.set("message", record.get("data"));
    send("exception", record.get("errorId").toString(), fields);
}

void GoogleAnalyticsService::cleanUp() {
    if (_errorListener) removeEventListener(_errorListener);
    if (_loginListener) removeEventListener(_loginListener);
    // Zeroed so that a second cleanUp removes nothing and initTracker can register again.
    _errorListener = _loginListener = 0;
    BingoGoogleAnalytics::cleanUp();
}

}  // namespace bingo
