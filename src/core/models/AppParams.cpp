/*
 * Merges the application parameters from several sources into one map, where a later source
 * overwrites an earlier one. After each merge the player gets its id and signature from the map,
 * and the environment gets the map itself. Lookups turn a missing key into null.
 */
#include "core/models/AppParams.h"

#include "core/GameEnvironment.h"
#include "core/models/GamePlayer.h"
#include "core/services/logger/LoggerBase.h"
#include "core/utils/Redaction.h"
#include "core/utils/ValueHelpers.h"
#include "platform/value/Json.h"

namespace core {

using platform::Value;

namespace {

bool isSet(const Value& v) {
    return !v.isNullish() && !v.toString().empty();
}

// The target is const yet its members change: a Value holding an object refers to shared contents.
void copyMembers(const Value& from, const Value& to) {
    for (const auto& key : from.keys())
        to.set(key, from.get(key));
}

}  // namespace

AppParams::AppParams() : _data(Value::object()) {}

// The order sets the precedence: a "flox_id" in bootJson replaces the built-in one, and one in the
// root parameters replaces both. The logger is started last, once player and environment are up to
// date.
void AppParams::init(nsModelSetter, const Value& bootJson) {
    _data.set("flox_id", analyticsGameId);
    _data.set("flox_key", analyticsGameKey);
    copyMembers(bootJson, _data);
    if (auto rootParams = getInjectedInstance<Value>("rootParams")) copyMembers(*rootParams, _data);
    updatePlayer();
    storeInEnvironment();
    if (auto logger = getInjectedInstance<LoggerBase>()) logger->initService();
    log(maskedJson());
}

// With {a: 1} stored, setting {a: 2, b: 3} changes only a; with force b is added as well. A key
// stored as null counts as absent.
void AppParams::setParams(nsModelSetter, const Value& values, bool force) {
    for (const auto& key : values.keys()) {
        if (force || !_data.get(key).isNullish()) _data.set(key, values.get(key));
    }
    updatePlayer();
    storeInEnvironment();
}

Value AppParams::getParam(const std::string& key) const {
    Value v = _data.get(key);
    return v.isUndefined() ? Value(nullptr) : v;
}

Value AppParams::getString(const std::string& key) const {
    Value v = _data.get(key);
    return v.isNullish() ? Value(nullptr) : Value(v.toString());
}

// An empty or null entry leaves the player's present value alone, so a merge cannot blank the id
// or signature.
void AppParams::updatePlayer() {
    auto player = getInjectedInstance<GamePlayer>();
    if (!player) return;
    if (isSet(_data.get("user_id"))) player->setId(nsModelSetterKey(), _data.get("user_id").toString());
    if (isSet(_data.get("user_sig"))) player->setUserSignature(nsModelSetterKey(), _data.get("user_sig").toString());
}

// The environment holds the map itself, so it shows every later change.
void AppParams::storeInEnvironment() {
    if (auto env = GameEnvironment::current())
        env->setValue(nsGameEnvSetterKey(), GameEnvironment::KEY_ROOT_PARAMS, _data);
}

std::string AppParams::maskedJson() const {
    // Masking works on a clone, because _data is also what the environment and the lookups read.
    Value shown = ValueHelpers::cloneObj(_data);
    for (const char* key : SECRET_KEYS) {
        if (shown.has(key)) shown.set(key, Redaction::maskSecret(shown.get(key).toString()));
    }
    return platform::Json::stringify(shown);
}

}  // namespace core
