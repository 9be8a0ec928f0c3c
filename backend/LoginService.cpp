#include "backend/LoginService.h"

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

LoginService::Reply LoginService::login(const FormFields& form) {
    std::string key = loginKey(form);
    if (key.empty()) return failure("missing login type or device");
    if (formField(form, "type") == "fb" &&
        !(socialCheck_ && socialCheck_(formField(form, "net_usr_id"), formField(form, "fbook_access_token"))))
        return failure("the social network session is not valid");
    auto player = players_.login(key, formField(form, "net_usr_id"), now_());
    if (!player) return failure("login failed");
    if (player->consented) return {200, completed(player->id)};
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
    players_.markConsented(player->id);
    return {200, completed(player->id)};
}

}  // namespace backend
