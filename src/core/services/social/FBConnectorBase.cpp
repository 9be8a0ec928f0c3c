/*
 * Supplies what connectors can share, the picture address and the per-key post counting, and
 * leaves the network operations as empty bodies to override.
 */
#include "core/services/social/FBConnectorBase.h"

#include "core/GameEnvironment.h"

namespace core {

using platform::Value;

FBConnectorBase::FBConnectorBase() : _sessionPostStats(Value::object()), _permissions(Value::object()) {}

std::string FBConnectorBase::getUserImageUrl(const std::string& userId) const {
    std::string scheme = "https:";
    if (auto env = GameEnvironment::current()) {
        Value protocol = env->getString(GameEnvironment::KEY_WEB_PROTOCOL);
        // The setting has to carry its own colon, as "https:" does, because only the slashes are
        // added below; a setting that is not text leaves the default.
        if (protocol.isString()) scheme = protocol.stringValue();
    }
    return scheme + "//" + GRAPH_HOST + "/" + userId + "/picture";
}

bool FBConnectorBase::countPost(const EventVOViralPost& post) {
    if (!post.key()) return true;
    const int made = postCount(*post.key());
    // With a maxCount of 2, the first two calls find 0 and 1 and pass; the third finds 2 and is
    // refused without being counted.
    if (made >= post.maxCount()) return false;
    _sessionPostStats.set(*post.key(), made + 1);
    return true;
}

int FBConnectorBase::postCount(const std::string& key) const {
    return _sessionPostStats.has(key) ? _sessionPostStats.get(key).toInt() : 0;
}

void FBConnectorBase::makePurchase(const Value&, const Value&) {}

void FBConnectorBase::sendViral(const std::string&, const Value&, const Value&, const Value&) {}

void FBConnectorBase::postAction(const std::string&, const Value&) {}

void FBConnectorBase::initFriends(const Value&) {}

void FBConnectorBase::postFeedOnWall(const std::string&, const Value&) {}

}  // namespace core
