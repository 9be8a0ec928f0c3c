#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bingo/device/services/BingoANEServices.h"
#include "platform/device/HttpSocialNetwork.h"
#include "platform/device/SocialNetworkExtension.h"

namespace bingo {

class BingoPlayerCore;

// The game's layer over the social-network extension: the session with its read and publish
// permissions, the profile and token, feed posts, game requests and the two friends lists.
// The extension is made on first use for the network the application parameter "social_url"
// names; without one the service is not supported.
class FacebookService : public BingoANEServices {
public:
    using Extension = platform::device::SocialNetworkExtension;
    using SessionEvent = Extension::SessionEvent;
    using ExtensionFactory = std::function<std::shared_ptr<Extension>(const std::string& socialUrl)>;

    static constexpr const char* PUBLISH_ACTIONS = "publish_actions";
    static constexpr const char* SOCIAL_URL_PARAM = "social_url";

    // Makes the extension; when empty, the desktop's HTTP extension with networkOptions.
    static inline ExtensionFactory extensionFactory;
    static inline platform::device::HttpSocialNetwork::Options networkOptions;
    static inline std::string FACEBOOK_APP_ID;

    // Read list, publish list.
    static std::pair<std::string, std::string> separatePermissions(const std::string& permissions);

    bool isSupported() const override;
    void init(const std::string& appId);
    void openSession(std::function<void(bool)> callback);
    void loginFacebook();
    void logoutFacebook();
    void onFacebookEvent(SessionEvent event);
    std::string getFacebookToken() const;
    // The profile's properties; onError runs instead when the request fails.
    void getMeFacebook(std::function<void(const platform::Value&)> callback, std::function<void()> onError = {});
    // {id, name, gender} of the profile, after a profile request answered.
    platform::Value getUserData() const;
    bool isSessionOpen() const;
    void publishFeed(const platform::Value& params, std::function<void()> callback = {});
    // The callback learns how the request went: {sent, to: the recipients' ids}.
    void gameRequestFacebook(const platform::Value& params, std::function<void(const platform::Value&)> callback = {},
                             bool toAppFriends = true);
    void getGameFriendsFacebook(const std::shared_ptr<BingoPlayerCore>& player);
    void getInviteFriendsFacebook(const std::shared_ptr<BingoPlayerCore>& player);
    void publishAction(const std::string& method, const platform::Value& params, std::function<void()> callback = {});
    void facebookAppInviteDialog(const platform::Value& params, std::function<void()> callback = {});

    // A graph request of the session; not answered without the extension.
    void graphRequest(const std::string& path, const std::string& method, const platform::Value& params,
                      Extension::GraphAnswer answer);
    // The game-request dialog over friends who do not play, to the given recipients.
    void inviteDialog(const std::string& title, const std::string& message, const std::string& recipients,
                      Extension::DialogAnswer answer);

    const platform::Value& myProfile() const { return _myProfile; }
    void cleanUp() override;

private:
    Extension* extension() const;

    mutable std::shared_ptr<Extension> _extension;
    mutable bool _extensionTried = false;
    Extension::ListenerId _sessionListener = 0;
    std::string _permissionsList;
    std::map<SessionEvent, std::function<void()>> _callbacks;
    std::function<void()> _nextCallback;
    platform::Value _myProfile = platform::Value::object();
    // Answers that arrive after the clean-up find it gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo
