#include "bingo/device/services/ane/FacebookService.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/models/player/BingoPlayerCore.h"
#include "core/events/UserLoginEvent.h"
#include "core/models/AppParams.h"
#include "core/utils/HttpLoads.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/value/Json.h"

BINGO_REGISTER_CLASS(bingo::FacebookService, bingo::StartupClassNames::FacebookService)

namespace bingo {

using platform::Value;
using DialogResult = platform::device::SocialNetworkExtension::DialogResult;

namespace {

std::string text(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

std::vector<Value> friendRecords(const std::string& reply, bool installed) {
    std::vector<Value> list;
    const Value parsed = platform::Json::parseOr(reply, Value::object());
    const Value data = parsed.get("data");
    if (!data.isArray()) return list;
    for (const auto& entry : data.elements()) {
        Value record = Value::object();
        record.set("id", text(entry.get("id")));
        record.set("name", text(entry.get("name")));
        if (!installed) record.set("url", text(entry.get("picture").get("data").get("url")));
        record.set("installed", installed);
        list.push_back(record);
    }
    return list;
}

}  // namespace

std::pair<std::string, std::string> FacebookService::separatePermissions(const std::string& permissions) {
    if (permissions.empty()) return {};
    std::string read, publish;
    bool anyRead = false, anyPublish = false;
    std::size_t start = 0;
    while (true) {
        const auto comma = permissions.find(',', start);
        const std::string item =
            permissions.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::string& list = item == PUBLISH_ACTIONS ? publish : read;
        bool& any = item == PUBLISH_ACTIONS ? anyPublish : anyRead;
        if (any) list += ",";
        list += item;
        any = true;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return {read, publish};
}

FacebookService::Extension* FacebookService::extension() const {
    if (!_extensionTried) {
        _extensionTried = true;
        auto params = getInjectedInstance<core::AppParams>();
        const std::string url = params ? text(params->getParam(SOCIAL_URL_PARAM)) : std::string();
        if (extensionFactory) {
            _extension = extensionFactory(url);
        } else if (!url.empty()) {
            _extension = std::make_shared<platform::device::HttpSocialNetwork>(core::HttpLoads::httpClient(), url,
                                                                               networkOptions);
        }
    }
    return _extension && _extension->isSupported() ? _extension.get() : nullptr;
}

bool FacebookService::isSupported() const {
    return extension() != nullptr;
}

void FacebookService::init(const std::string& appId) {
    FACEBOOK_APP_ID = appId;
    auto* ext = extension();
    if (!ext) return;
    auto params = getInjectedInstance<core::AppParams>();
    _permissionsList = params ? text(params->getParam("fbook_perms")) : std::string();
    if (_sessionListener) return;
    _sessionListener = ext->addSessionListener([this](SessionEvent event) { onFacebookEvent(event); });
}

void FacebookService::openSession(std::function<void(bool)> callback) {
    auto* ext = extension();
    if (!ext) return;
    auto signIn = [this, callback] {
        _callbacks[SessionEvent::LoggedIn] = [this, callback] {
            const std::string publish = separatePermissions(_permissionsList).second;
            if (auto* live = extension(); live && !publish.empty()) live->requestPublishPermissions(publish);
            if (callback) callback(true);
        };
        loginFacebook();
    };
    // Every sign-in starts from a fresh session.
    if (ext->isAuthenticated()) {
        _nextCallback = signIn;
        logoutFacebook();
    } else {
        signIn();
    }
}

void FacebookService::loginFacebook() {
    auto* ext = extension();
    if (!ext) return;
    if (!ext->isAuthenticated()) {
        ext->authenticate(separatePermissions(_permissionsList).first);
        return;
    }
    auto it = _callbacks.find(SessionEvent::LoggedIn);
    if (it == _callbacks.end()) return;
    auto action = std::move(it->second);
    _callbacks.erase(it);
    action();
}

void FacebookService::logoutFacebook() {
    if (auto* ext = extension()) ext->logout();
}

void FacebookService::onFacebookEvent(SessionEvent event) {
    if (event == SessionEvent::LoginCancelled || event == SessionEvent::LoginFailed) {
        log(event == SessionEvent::LoginCancelled ? "sign-in cancelled" : "sign-in failed");
        dispatch(std::make_shared<core::UserLoginEvent>(core::UserLoginEvent::FB_APP_LOGIN_FAIL));
    }
    if (auto it = _callbacks.find(event); it != _callbacks.end()) {
        auto action = std::move(it->second);
        _callbacks.erase(it);
        action();
    }
    if (_nextCallback) {
        auto next = std::move(_nextCallback);
        _nextCallback = nullptr;
        next();
    }
}

std::string FacebookService::getFacebookToken() const {
    auto* ext = extension();
    return ext ? ext->accessToken() : std::string();
}

void FacebookService::getMeFacebook(std::function<void(const Value&)> callback, std::function<void()> onError) {
    auto* ext = extension();
    if (!ext) {
        if (onError) onError();
        return;
    }
    std::weak_ptr<int> weak = _alive;
    ext->requestProfile([this, weak, callback, onError](bool ok, const Value& profile, const std::string& error) {
        if (!weak.lock()) return;
        if (!ok || !profile.isObject() || text(profile.get("id")).empty()) {
            log("profile request failed: " + error);
            if (onError) onError();
            return;
        }
        _myProfile = profile;
        if (callback) callback(profile);
    });
}

Value FacebookService::getUserData() const {
    Value data = Value::object();
    for (const char* key : {"id", "name", "gender"})
        data.set(key, _myProfile.get(key));
    return data;
}

bool FacebookService::isSessionOpen() const {
    auto* ext = extension();
    return ext && ext->isAuthenticated();
}

void FacebookService::publishFeed(const Value& params, std::function<void()> callback) {
    auto* ext = extension();
    if (!ext) return;
    if (ext->isPermissionGranted(PUBLISH_ACTIONS)) {
        std::weak_ptr<int> weak = _alive;
        ext->graphRequest("me/feed", "POST", params, PUBLISH_ACTIONS,
                          [this, weak, callback](bool ok, const std::string& reply) {
                              if (!weak.lock()) return;
                              if (!ok) {
                                  log("feed post failed: " + reply);
                                  return;
                              }
                              if (callback) callback();
                          });
        return;
    }
    ext->shareDialog(text(params.get("name")), text(params.get("description")), text(params.get("link")),
                     text(params.get("picture")), [callback](const DialogResult&) {
                         if (callback) callback();
                     });
}

void FacebookService::gameRequestFacebook(const Value& params, std::function<void(const Value&)> callback,
                                          bool toAppFriends) {
    auto* ext = extension();
    if (!ext) {
        if (callback) callback(platform::Json::parseOr(R"({"sent": false, "to": []})", Value::object()));
        return;
    }
    std::optional<std::string> to;
    if (!params.get("to").isNullish()) to = text(params.get("to"));
    ext->gameRequestDialog(text(params.get("title")), text(params.get("message")), text(params.get("data")),
                           toAppFriends ? Extension::RecipientFilter::AppUsers
                                        : Extension::RecipientFilter::AppNonUsers,
                           to, [this, weak = std::weak_ptr<int>(_alive), callback](const DialogResult& result) {
                               if (!weak.lock()) return;
                               if (result.outcome == DialogResult::Outcome::Failed)
                                   log("game request failed: " + result.error);
                               if (!callback) return;
                               Value answer = Value::object();
                               answer.set("sent", result.outcome == DialogResult::Outcome::Finished);
                               Value to = Value::array();
                               for (const auto& id : result.to)
                                   to.push(id);
                               answer.set("to", to);
                               callback(answer);
                           });
}

void FacebookService::getGameFriendsFacebook(const std::shared_ptr<BingoPlayerCore>& player) {
    auto* ext = extension();
    if (!ext || !player) return;
    std::weak_ptr<BingoPlayerCore> weakPlayer = player;
    std::weak_ptr<int> weak = _alive;
    ext->graphRequest("me/friends", "GET", Value(nullptr), "",
                      [this, weak, weakPlayer](bool ok, const std::string& reply) {
                          auto live = weakPlayer.lock();
                          if (!weak.lock() || !live) return;
                          auto list = friendRecords(ok ? reply : std::string(), true);
                          live->gameFriendsLib = list;
                          live->setallFriendsLib(list);
                          live->setgameFriendsIds(list);
                          getInviteFriendsFacebook(live);
                      });
}

void FacebookService::getInviteFriendsFacebook(const std::shared_ptr<BingoPlayerCore>& player) {
    auto* ext = extension();
    if (!ext || !player) return;
    std::weak_ptr<BingoPlayerCore> weakPlayer = player;
    ext->graphRequest("me/invitable_friends?fields=id,name,picture&limit=100", "GET", Value(nullptr), "",
                      [weakPlayer](bool ok, const std::string& reply) {
                          auto live = weakPlayer.lock();
                          if (!live) return;
                          auto list = friendRecords(ok ? reply : std::string(), false);
                          live->invitableFriendsLib = list;
                          live->setallFriendsLib(list);
                          live->setinvitableFriendsIds(list);
                      });
}

void FacebookService::publishAction(const std::string& method, const Value& params, std::function<void()> callback) {
    auto* ext = extension();
    if (!ext) return;
    ext->graphRequest(method, "POST", params, PUBLISH_ACTIONS, [callback](bool ok, const std::string&) {
        if (ok && callback) callback();
    });
}

void FacebookService::facebookAppInviteDialog(const Value&, std::function<void()> callback) {
    auto* ext = extension();
    if (!ext || !ext->appInviteAvailable()) return;
    auto params = getInjectedInstance<core::AppParams>();
    ext->appInviteDialog(params ? text(params->getParam("fbook_appUrl")) : std::string(),
                         [callback](const DialogResult& result) {
                             if (result.outcome == DialogResult::Outcome::Finished && callback) callback();
                         });
}

void FacebookService::graphRequest(const std::string& path, const std::string& method, const Value& params,
                                   Extension::GraphAnswer answer) {
    if (auto* ext = extension()) ext->graphRequest(path, method, params, "", std::move(answer));
}

void FacebookService::inviteDialog(const std::string& title, const std::string& message, const std::string& recipients,
                                   Extension::DialogAnswer answer) {
    auto* ext = extension();
    if (!ext) {
        DialogResult failed;
        failed.outcome = DialogResult::Outcome::Failed;
        failed.error = "the social network is not available";
        if (answer) answer(failed);
        return;
    }
    ext->gameRequestDialog(title, message, "", Extension::RecipientFilter::AppNonUsers, recipients, std::move(answer));
}

void FacebookService::cleanUp() {
    if (_extension && _sessionListener) _extension->removeSessionListener(_sessionListener);
    _sessionListener = 0;
    _callbacks.clear();
    _nextCallback = nullptr;
    _extension.reset();
    _alive.reset();
    BingoANEServices::cleanUp();
}

}  // namespace bingo
