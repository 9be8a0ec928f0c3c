#include "bingo/device/services/FacebookAdapter.h"

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/device/services/ane/FacebookService.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/value/Json.h"

BINGO_REGISTER_CLASS(bingo::FacebookAdapter, bingo::StartupClassNames::FacebookAdapter)

namespace bingo {

using platform::Value;

void FacebookAdapter::postConstruct() {
    BingoService::postConstruct();
    _facebook = getInjectedInstance<FacebookService>();
}

// The desktop has the network's extension without being a device, so the extension alone decides.
bool FacebookAdapter::isSupported() const {
    return _facebook && _facebook->isSupported();
}

bool FacebookAdapter::isSessionOpen() const {
    return isSupported() && _facebook->isSessionOpen();
}

void FacebookAdapter::init(const std::string& appId) {
    if (_facebook) _facebook->init(appId);
}

void FacebookAdapter::openSession(std::function<void(bool)> callback) {
    if (_facebook) _facebook->openSession(std::move(callback));
}

std::string FacebookAdapter::getFacebookToken() const {
    return isSupported() ? _facebook->getFacebookToken() : "";
}

void FacebookAdapter::getLoggedInUser(std::function<void(const Value&)> callback, std::function<void()> onError) {
    if (isSupported()) {
        _facebook->getMeFacebook(std::move(callback), std::move(onError));
    } else if (onError) {
        onError();
    }
}

Value FacebookAdapter::getUserData() const {
    return _facebook ? _facebook->getUserData() : Value::object();
}

void FacebookAdapter::publishFeed(const Value& params, std::function<void()> callback) {
    if (isSupported()) _facebook->publishFeed(params, std::move(callback));
}

void FacebookAdapter::publishAction(const std::string&, const Value&, std::function<void()>) {}

void FacebookAdapter::showInviteDialog(const Value& params, std::function<void()> callback) {
    sendRequest(
        params,
        [callback = std::move(callback)](const Value&) {
            if (callback) callback();
        },
        false);
}

void FacebookAdapter::sendRequest(Value params, std::function<void(const Value&)> callback, bool toAppFriends) {
    if (params.isObject() && !params.get("data").isNullish() && !params.get("data").isString())
        params.set("data", platform::Json::stringify(params.get("data")));
    if (isSupported()) {
        _facebook->gameRequestFacebook(params, std::move(callback), toAppFriends);
    } else if (callback) {
        Value answer = Value::object();
        answer.set("sent", false);
        answer.set("to", Value::array());
        callback(answer);
    }
}

void FacebookAdapter::getGameFriends(const std::shared_ptr<BingoPlayerCore>& player) {
    if (_facebook) _facebook->getGameFriendsFacebook(player);
}

void FacebookAdapter::cleanUp() {
    if (_facebook) _facebook->cleanUp();
    _facebook.reset();
    BingoService::cleanUp();
}

}  // namespace bingo
