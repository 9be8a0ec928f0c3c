#pragma once

#include <string>

#include "core/mvc/BaseService.h"
#include "core/vo/EventVOViralPost.h"

namespace core {

// Base of the social network connector: its operations, share types and per-run post counters.
// It does nothing itself; the device's connector overrides it.
class FBConnectorBase : public BaseService {
public:
    static constexpr const char* TYPE_FEED = "1";
    static constexpr const char* TYPE_INVITE = "2";
    static constexpr const char* TYPE_GIFT = "3";
    static constexpr const char* TYPE_ASK = "4";
    static constexpr const char* TYPE_ACTION = "5";
    static constexpr const char* GRAPH_HOST = "graph.facebook.com";

    FBConnectorBase();

    virtual bool isSupported() const { return true; }
    virtual void connect(const std::string& appId) { _appID = appId; }
    virtual void disconnect() {}
    // The address of the user's public profile picture.
    virtual std::string getUserImageUrl(const std::string& userId) const;
    virtual void makePurchase(const platform::Value& data, const platform::Value& callback);
    virtual void sendViral(const std::string& shareId, const platform::Value& callback = {},
                           const platform::Value& modifier = {}, const platform::Value& data = {});
    virtual void postAction(const std::string& action, const platform::Value& data);
    virtual void initFriends(const platform::Value& data);
    virtual void postFeedOnWall(const std::string& shareId, const platform::Value& data);

    const std::string& appID() const { return _appID; }

    // The per-run counting rule of share requests: a post with a key is let through, and
    // counted, while its key's count is below the post's maxCount, and dropped after; a post
    // without a key is always let through and never counted.
    bool countPost(const EventVOViralPost& post);
    // Posts let through so far under key.
    int postCount(const std::string& key) const;

protected:
    virtual platform::Value applyModifiers(const platform::Value& data, const std::string& shareType) {
        (void)shareType;
        return data;
    }

    std::string _appID = "NULL";
    std::string _accessToken;
    bool _skipConnect = false;
    platform::Value _sessionPostStats;
    platform::Value _permissions;
};

}  // namespace core
