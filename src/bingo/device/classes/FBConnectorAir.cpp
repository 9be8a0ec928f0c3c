/*
 * Carries login and post requests to the FacebookAdapter and turns its answers into bus events.
 * connect opens the session, onSessionOpened then asks for the profile through userGet, and that
 * ends in a success or a fail event. Post requests from the bus reach sendViral through
 * postRequest, and buildAndSend fills the placeholders of the virality record and picks the
 * adapter call by the record's type. The adapter is fetched in postConstruct and dropped in
 * cleanUp, so the methods test it before use.
 */
#include "bingo/device/classes/FBConnectorAir.h"

#include <stdexcept>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/device/services/FacebookAdapter.h"
#include "bingo/models/player/BingoPlayerCore.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/UserLoginEvent.h"
#include "core/events/ViralPostEvent.h"
#include "core/models/AppParams.h"
#include "core/utils/Guard.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/value/Json.h"

namespace bingo {

using platform::Value;

namespace {

std::string text(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

// Replaces one occurrence only: with "7" for "%uid%", "a%uid%b%uid%" becomes "a7b%uid%". Text
// without the placeholder comes back unchanged.
std::string replaceFirst(std::string in, const std::string& what, const std::string& with) {
    if (auto at = in.find(what); at != std::string::npos) in.replace(at, what.size(), with);
    return in;
}

// A value that holds no function gives an empty std::function, not one that does nothing. The
// lambda owns a copy of the callback, so it can run after the Value passed in is gone.
std::function<void()> asCallback(const Value& callback) {
    auto fn = callback.callback();
    if (!fn) return {};
    auto copy = *fn;
    return [copy] { copy.call(); };
}

// A callback that declares a parameter also hears how a request went.
std::function<void(const Value&)> asAnswerCallback(const Value& callback) {
    auto fn = callback.callback();
    if (!fn) return {};
    auto copy = *fn;
    return [copy](const Value& answer) { copy.call({answer}); };
}

}  // namespace

void FBConnectorAir::postConstruct() {
    core::FBConnectorBase::postConstruct();
    _fbAdapter = getInjectedInstance<FacebookAdapter>();
}

bool FBConnectorAir::isSupported() const {
    return _fbAdapter && _fbAdapter->isSupported();
}

void FBConnectorAir::connect(const std::string& appId) {
    core::FBConnectorBase::connect(appId);
    if (_fbAdapter) {
        // The adapter is initialised with the inherited _appID, not with the argument, so the
        // base's connect has to run first.
        _fbAdapter->init(_appID);
        _fbAdapter->openSession([this](bool ok) { onSessionOpened(ok); });
    }
    // A second connect opens the session again but must not listen twice, or each post request
    // would be counted and sent two times.
    if (_postListener) return;
    _postListener = addEventListener(core::ViralPostEvent::POST, [this](platform::events::Event& event) {
        auto* request = dynamic_cast<core::ViralPostEvent*>(&event);
        if (auto post = request ? request->post() : nullptr) postRequest(*post);
    });
}

void FBConnectorAir::onSessionOpened(bool ok, bool, const std::string& error) {
    // Only a refusal that comes with an error text ends the login here. Other answers go on to the
    // profile request, whose failure callback can still end it as failed.
    if (!ok && !error.empty()) {
        dispatch(std::make_shared<core::UserLoginEvent>(core::UserLoginEvent::FB_APP_LOGIN_FAIL));
        return;
    }
    userGet();
}

void FBConnectorAir::userGet() {
    if (!_fbAdapter) return;
    _fbAdapter->getLoggedInUser(
        [this](const Value& profile) {
            Value record = Value::object();
            record.set("fbook_access_token", getFacebookToken());
            record.set("net_usr_id", text(profile.get("id")));
            dispatch(std::make_shared<core::UserLoginEvent>(core::UserLoginEvent::FB_APP_LOGIN_SUCCESS, record));
        },
        // Without the profile the login cannot go on: it ends as a failed sign-in.
        [this] { dispatch(std::make_shared<core::UserLoginEvent>(core::UserLoginEvent::FB_APP_LOGIN_FAIL)); });
}

std::string FBConnectorAir::getFacebookToken() const {
    return _fbAdapter ? _fbAdapter->getFacebookToken() : "";
}

Value FBConnectorAir::getUserData() const {
    return _fbAdapter ? _fbAdapter->getUserData() : Value::object();
}

void FBConnectorAir::postRequest(const core::EventVOViralPost& post) {
    // The base's countPost may turn the request down, and then nothing is sent. A direct call of
    // sendViral does not pass this count.
    if (!countPost(post)) return;
    // A missing callback or modifier becomes an empty Value, which buildAndSend treats as not
    // given.
    sendViral(post.id(), post.callback() ? Value::function(post.callback()) : Value(),
              post.modifier() ? Value::function(post.modifier()) : Value(), post.data());
}

void FBConnectorAir::sendViral(const std::string& viralId, const Value& callback, const Value& modifier,
                               const Value& data) {
    // buildAndSend reports a malformed record or a missing player by throwing, so it is run under
    // the guard and not called directly.
    core::Guard::logged([&] { buildAndSend(viralId, callback, modifier, data); });
}

// Looks up the record, checks its type, fills a post from it, lets the modifiers change that post
// and hands it to the adapter. An unknown id or type returns quietly, while a known type with
// unusable contents throws.
void FBConnectorAir::buildAndSend(const std::string& viralId, const Value& callback, const Value& modifierFn,
                                  const Value& data) {
    auto settings = getInjectedInstance<BingoSettingsXML>();
    const Value found = settings ? settings->getViralById(viralId) : Value();
    if (!found.isObject()) return;
    const Value record = platform::Json::parseOr(platform::Json::stringify(found), Value::object());
    const std::string type = text(record.get("type"));
    if (type != TYPE_FEED && type != TYPE_INVITE && type != TYPE_GIFT && type != TYPE_ACTION) return;
    // The record's data is itself JSON text and is parsed anew for each send, so filling in
    // requestData or the action's object below does not change the settings.
    const Value recordData = platform::Json::parseOr(text(record.get("data")), Value());
    if (!recordData.isObject()) throw std::runtime_error("the record's data is no object");

    auto locale = getInjectedInstance<core::LocaleXML>();
    auto params = getInjectedInstance<core::AppParams>();
    auto player = getInjectedInstance<BingoPlayerCore>();
    if (!player) throw std::runtime_error("no player");
    // Without a locale or parameters these two give empty strings, so the post is still built,
    // with blank texts.
    auto msg = [&](const Value& id) { return locale ? locale->msg(text(id)) : std::string(); };
    auto param = [&](const char* key) { return params ? text(params->getParam(key)) : std::string(); };
    const std::string uid = player->idForFreed();
    // The modifiers for the type run first and the caller's modifier gets their result. Its answer
    // replaces the post only when it is an object; any other answer keeps the post.
    auto modify = [&](Value post) {
        post = applyModifiers(post, type);
        if (auto fn = modifierFn.callback()) {
            Value changed = fn->call({post});
            if (changed.isObject()) post = changed;
        }
        return post;
    };

    if (type == TYPE_FEED) {
        Value post = Value::object();
        post.set("app_id", param("fbook_appId"));
        for (const char* key : {"name", "caption", "description"})
            post.set(key, msg(recordData.get(key)));
        // The order of the replacements counts, as each one searches the text left by those before
        // it. "%app_url%?u=%uid%" with uid 7 first becomes "%app_url%?u=7", then gets the app URL;
        // a "%uid%" inside that URL itself would stay as it is.
        std::string link = text(recordData.get("link"));
        link = replaceFirst(link, "%uid%", uid);
        link = replaceFirst(link, "%app_url%", param("fbook_appUrl"));
        link = replaceFirst(link, "%base_callback_url%", param("base_callback_url"));
        // The cast to a whole number keeps a decimal fraction out of the link; without a host the
        // time is 0.
        const std::int64_t now = platform::host::Host::current()
                                     ? static_cast<std::int64_t>(platform::host::Host::current()->wallTime())
                                     : 0;
        link = replaceFirst(link, "%time%", std::to_string(now));
        // The player's name goes in after the texts were looked up, because the placeholder is
        // part of the localised text.
        for (const char* key : {"name", "caption", "description"})
            post.set(key, replaceFirst(text(post.get(key)), "%nm%", player->name()));
        const Value hash = player->hashObj();
        link = replaceFirst(link, "%dt%", text(hash.get("dt")));
        // The caller's hashKey names the entry of the player's hashes that replaces "%data%";
        // without a key the placeholder is just removed.
        const std::string hashKey = data.isObject() ? text(data.get("hashKey")) : std::string();
        link = replaceFirst(link, "%data%", hashKey.empty() ? std::string() : text(hash.get(hashKey)));
        post.set("link", link);
        // settings cannot be null here: without it found would not be an object and the method
        // would have returned.
        post.set("picture", replaceFirst(text(recordData.get("picture")), "%baseurl%", settings->getBaseUrl()));
        post = modify(post);
        if (_fbAdapter) _fbAdapter->publishFeed(post, asCallback(callback));
        return;
    }
    if (type == TYPE_INVITE || type == TYPE_GIFT) {
        Value post = Value::object();
        if (type == TYPE_GIFT) post.set("app_id", param("fbook_appId"));
        post.set("method", "apprequests");
        Value requestData = recordData.get("data");
        if (!requestData.isObject()) throw std::runtime_error("the record holds no request data");
        requestData.set("sender", replaceFirst(text(requestData.get("sender")), "%uid%", uid));
        // Only a gift with a rewardId has its reward filled in: "g_%gft_id%" with rewardId 12
        // becomes "g_12". Otherwise rwd_id goes out as the record has it.
        if (type == TYPE_GIFT && data.isObject() && !data.get("rewardId").isNullish())
            requestData.set("rwd_id",
                            replaceFirst(text(requestData.get("rwd_id")), "%gft_id%", text(data.get("rewardId"))));
        post.set("data", requestData);
        post.set("title", msg(recordData.get("title")));
        post.set("message", msg(recordData.get("message")));
        if (type == TYPE_INVITE) {
            Value filters = Value::array();
            // This filter offers only people who do not use the app yet.
            filters.push("app_non_users");
            post.set("filters", filters);
        }
        post = modify(post);
        if (!_fbAdapter) return;
        if (type == TYPE_INVITE) {
            _fbAdapter->showInviteDialog(post, asCallback(callback));
            return;
        }
        if (auto stage = getInjectedInstance<platform::display::Stage>())
            stage->setDisplayState(platform::display::StageDisplayState::Normal);
        // Unlike the other sends, a gift request passes the adapter's answer on to the caller's
        // callback.
        _fbAdapter->sendRequest(post, asAnswerCallback(callback));
        return;
    }
    // Only the action type gets this far: the other three have returned and unknown types were
    // refused above. The post is the record's own object, not one built field by field.
    Value post = recordData.get("object");
    if (!post.isObject()) throw std::runtime_error("the action record holds no object");
    for (const auto& key : post.keys()) {
        // Numbers, flags and nested objects are left alone, so they keep their type and are not
        // turned into text.
        if (!post.get(key).isString()) continue;
        std::string field = replaceFirst(post.get(key).stringValue(), "%app_url%", param("fbook_appUrl"));
        post.set(key, replaceFirst(field, "%base_callback_url%", param("base_callback_url")));
    }
    post = modify(post);
    // The action name completes the path: "play" gives "/me/play".
    if (_fbAdapter) _fbAdapter->publishAction("/me/" + text(recordData.get("action")), post, asCallback(callback));
}

void FBConnectorAir::cleanUp() {
    // The listener goes first, so no post request can arrive once the adapter is dropped. Setting
    // the id to 0 lets a later connect listen again.
    if (_postListener) removeEventListener(_postListener);
    _postListener = 0;
    if (_fbAdapter) _fbAdapter->cleanUp();
    _fbAdapter.reset();
    core::FBConnectorBase::cleanUp();
}

}  // namespace bingo
