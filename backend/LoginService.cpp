/*
 * Answers the two steps of signing in with JSON. login() derives a key from the form, finds or
 * creates the player, and either completes the sign-in or asks for consent; afterConsent() takes
 * the consent of a player that already exists. Both succeed through completed(), which signs the
 * user id. Refusals carry status 400, or 429 when refusesNewPlayer() finds too many new players.
 */
#include "backend/LoginService.h"

#include <iostream>

#include "platform/value/Json.h"

namespace backend {

namespace {

using platform::Value;

LoginService::Reply failure(const std::string& message) {
    Value reply = Value::object();
    reply.set("error", message);
    return {400, platform::Json::stringify(reply)};
}

}  // namespace

// The type is part of the key, so one id under two types gives two keys: "fb" with "42" becomes
// "fb:42". The device id stands in when net_usr_id is empty; an empty key tells the caller that
// the form lacks a type or both ids.
std::string LoginService::loginKey(const FormFields& form) {
    std::string type = formField(form, "type");
    std::string id = formField(form, "net_usr_id");
    if (id.empty()) id = formField(form, "device_id");
    if (type.empty() || id.empty()) return {};
    return type + ":" + id;
}

std::string LoginService::completed(std::int64_t userId) const {
    std::string id = std::to_string(userId);
    if (signedIn_) signedIn_(id);
    Value reply = Value::object();
    reply.set("show_consent", 0);
    reply.set("user_id", id);
    reply.set("user_sig", signer_.sign(id));
    return platform::Json::stringify(reply);
}

// Counts one new player and returns an empty string, or returns the reason when a limit is
// reached. A limit of 0 or less is off, and without a clock nothing is limited. Check and count
// share one lock, so parallel logins cannot both take the last place.
std::string LoginService::refusesNewPlayer(const std::string& address) {
    const NewPlayerLimits& limits = newPlayerLimits_;
    if ((limits.perAddress <= 0 && limits.total <= 0) || !clock_) return {};
    std::lock_guard lock(newPlayersMutex_);
    // Counts start again with each window, which also forgets the addresses of the last one.
    const std::int64_t window = clock_() / std::max(1, limits.windowSeconds);
    if (window != window_) {
        window_ = window;
        newPlayers_ = 0;
        newPlayersOf_.clear();
    }
    const std::string per = " new players in " + std::to_string(limits.windowSeconds) + " s";
    // Tested before the address is looked up, because operator[] adds an entry: once the total is
    // reached, the map grows no further in this window.
    if (limits.total > 0 && newPlayers_ >= limits.total) return std::to_string(limits.total) + per + " from all";
    int& ofAddress = newPlayersOf_[address];
    if (limits.perAddress > 0 && ofAddress >= limits.perAddress)
        return std::to_string(limits.perAddress) + per + " from this address";
    ++ofAddress;
    ++newPlayers_;
    return {};
}

LoginService::Reply LoginService::login(const FormFields& form, const std::string& address) {
    std::string key = loginKey(form);
    if (key.empty()) return failure("missing login type or device");
    // Without a socialCheck_ every "fb" login is refused.
    if (formField(form, "type") == "fb" &&
        !(socialCheck_ && socialCheck_(formField(form, "net_usr_id"), formField(form, "fbook_access_token"))))
        return failure("the social network session is not valid");
    // A known key skips the limits, so returning players still get in while new ones are refused.
    if (!players_.findByLoginKey(key)) {
        if (const std::string why = refusesNewPlayer(address); !why.empty()) {
            std::clog << "[LoginService] refused a new player from " << address << ": " << why << '\n';
            Value reply = Value::object();
            reply.set("error", "too many new players, try again later");
            return {429, platform::Json::stringify(reply)};
        }
    }
    auto player = players_.login(key, formField(form, "net_usr_id"), now_());
    if (!player) return failure("login failed");
    if (player->consented) return {200, completed(player->id)};
    // This reply carries no signature, just the id that afterConsent() expects back as user_id.
    Value reply = Value::object();
    reply.set("show_consent", 1);
    reply.set("user_id", std::to_string(player->id));
    return {200, platform::Json::stringify(reply)};
}

LoginService::Reply LoginService::afterConsent(const FormFields& form) {
    std::string key = loginKey(form);
    auto player = key.empty() ? std::nullopt : players_.findByLoginKey(key);
    if (!player) return failure("unknown player");
    if (formField(form, "type") == "fb" &&
        !(socialCheck_ && socialCheck_(formField(form, "net_usr_id"), formField(form, "fbook_access_token"))))
        return failure("the social network session is not valid");
    // The consent must come back for the player the first reply named.
    if (formField(form, "user_id") != std::to_string(player->id)) return failure("consent for another player");
    if (formField(form, "show_consent") != "1") return failure("consent not given");
    // Comes before completed(), so no signature is made ahead of the call that marks the consent.
    players_.markConsented(player->id);
    return {200, completed(player->id)};
}

}  // namespace backend
