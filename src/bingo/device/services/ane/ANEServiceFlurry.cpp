#include "bingo/device/services/ane/ANEServiceFlurry.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/models/player/BingoPlayerCore.h"
#include "bingo/vo/logger/UserAnalyticsEventVO.h"
#include "core/GameEnvironment.h"
#include "core/events/GameEvent.h"
#include "core/events/amf/GameAMFCallsEvent.h"
#include "core/models/AppParams.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::ANEServiceFlurry, bingo::StartupClassNames::ANEServiceFlurry)

namespace bingo {

using platform::Value;

namespace {

Value recordOf(platform::events::Event& e) {
    auto* event = dynamic_cast<core::GameEvent*>(&e);
    return event && event->eventData() ? event->eventData()->data() : Value();
}

}  // namespace

void ANEServiceFlurry::send(const std::string& type, const std::string& name, const Value& fields) const {
    _extension.send(type, name, fields, getInjectedInstance<core::AppParams>());
}

void ANEServiceFlurry::initService(const Value& params) {
    BingoANEServices::initService(params);
    if (!isSupported()) {
        log("Not supported! - ", false);
        return;
    }
    if (_sessionStarted) return;
    _sessionStarted = true;
    auto env = core::GameEnvironment::current();
    Value session = Value::object();
    session.set("appVersion", env ? env->getString("base_version") : Value(nullptr));
    send("startSession", "", session);
    _analyticsListener = addEventListener(core::GameEvent::LOG_ANALYTICS, [this](platform::events::Event& e) {
        const Value record = recordOf(e);
        Value fields = Value::object();
        fields.set("params", record.get("properties"));
        send("event", record.get("name").toString(), fields);
    });
    _errorListener = addEventListener(core::GameEvent::LOG_ERROR, [this](platform::events::Event& e) {
        const Value record = recordOf(e);
        Value fields = Value::object();
        fields.set("message", record.get("data"));
        send("error", record.get("errorId").toString(), fields);
    });
    _userListener = addEventListener(core::GameAMFCallsEvent::USER_GET_COMPLETE,
                                     [this](platform::events::Event&) { initPlayer(); });
}

void ANEServiceFlurry::initPlayer() {
    auto player = getInjectedInstance<BingoPlayerCore>();
    if (!isSupported() || !player) return;
    Value fields = Value::object();
    fields.set("userId", player->id());
    // Demographics only as far as the player data tells them: no made-up age, and no gender
    // unless the player gave one.
    const Value gender = player->getUserInfoObj("gender");
    if (gender.isString() && (gender.toString() == "M" || gender.toString() == "F"))
        fields.set("gender", gender.toString() == "M" ? "male" : "female");
    send("user", player->id(), fields);
}

void ANEServiceFlurry::logEvent(const UserAnalyticsEventVO& vo) {
    // The parameters may carry the player's id: only the event's name goes to the log.
    log("Loggin Flurry Event - " + vo.eventType());
    if (!isSupported()) return;
    Value fields = Value::object();
    const Value json = vo.json();
    fields.set("params", json.isNullish() ? Value(vo.eventValue()) : json);
    send("event", vo.eventType(), fields);
}

void ANEServiceFlurry::cleanUp() {
    for (auto* id : {&_analyticsListener, &_errorListener, &_userListener}) {
        if (*id) removeEventListener(*id);
        *id = 0;
    }
    if (_sessionStarted && isSupported()) send("endSession", "", Value::object());
    _sessionStarted = false;
    BingoANEServices::cleanUp();
}

}  // namespace bingo
