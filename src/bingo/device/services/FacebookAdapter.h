#pragma once

#include <functional>
#include <memory>
#include <string>

#include "bingo/core/services/BingoService.h"
#include "platform/value/Value.h"

namespace bingo {

class BingoPlayerCore;
class FacebookService;

// The facade the social connector calls: each call is guarded by the support test and
// forwarded to the Facebook service.
class FacebookAdapter : public BingoService {
public:
    void postConstruct() override;

    bool isSupported() const;
    bool isSessionOpen() const;
    void init(const std::string& appId);
    void openSession(std::function<void(bool)> callback);
    std::string getFacebookToken() const;
    void getLoggedInUser(std::function<void(const platform::Value&)> callback, std::function<void()> onError = {});
    platform::Value getUserData() const;
    void publishFeed(const platform::Value& params, std::function<void()> callback = {});
    void publishAction(const std::string& method, const platform::Value& params, std::function<void()> callback = {});
    void showInviteDialog(const platform::Value& params, std::function<void()> callback = {});
    // A data object that is not text travels as its JSON text.
    // The callback gets how the request went ({sent, to}, see FacebookService).
    void sendRequest(platform::Value params, std::function<void(const platform::Value&)> callback = {},
                     bool toAppFriends = true);
    void getGameFriends(const std::shared_ptr<BingoPlayerCore>& player);
    void cleanUp() override;

private:
    std::shared_ptr<FacebookService> _facebook;
};

}  // namespace bingo
