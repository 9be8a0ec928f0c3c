#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/device/SocialNetworkExtension.h"
#include "platform/net/HttpClient.h"

namespace platform::device {

// The social-network extension of the desktop: the network's HTTP interface at baseUrl (the
// loopback back end's stand-in). Signing in asks the network for an authorisation code and
// either completes it at once for a configured account (headless runs and tests) or opens the
// network's page in the system browser and asks for the token until the person has answered.
// The dialogs complete at once: a game request goes to the preset recipients, or to every friend
// the filter allows; a share becomes a feed post. Every wait has a time-out.
class HttpSocialNetwork : public SocialNetworkExtension, public std::enable_shared_from_this<HttpSocialNetwork> {
public:
    struct Options {
        // Signs in as this account (made on first use) without asking anybody.
        std::optional<std::string> account;
        // Without an account: open the sign-in page in the system browser.
        bool openBrowser = false;
        std::int64_t signInTimeoutMs = 180000;
        std::int64_t pollMs = 1000;
        long requestTimeoutMs = 15000;
    };

    HttpSocialNetwork(net::HttpClient& http, std::string baseUrl, Options options);
    ~HttpSocialNetwork() override;

    bool isSupported() const override { return !baseUrl_.empty(); }
    bool isAuthenticated() const override { return !token_.empty(); }
    void authenticate(const std::string& readPermissions) override;
    void requestPublishPermissions(const std::string& permissions) override;
    void logout() override;
    bool isPermissionGranted(const std::string& permission) const override { return granted_.count(permission) > 0; }
    std::string accessToken() const override { return token_; }

    void requestProfile(ProfileAnswer answer) override;
    void graphRequest(const std::string& path, const std::string& method, const Value& params,
                      const std::string& permission, GraphAnswer answer) override;
    void shareDialog(const std::string& name, const std::string& description, const std::string& link,
                     const std::string& picture, DialogAnswer answer) override;
    void gameRequestDialog(const std::string& title, const std::string& message, const std::string& data,
                           RecipientFilter filter, const std::optional<std::string>& to, DialogAnswer answer) override;
    bool appInviteAvailable() const override { return isAuthenticated(); }
    void appInviteDialog(const std::string& appLink, DialogAnswer answer) override;

    // Opens an http(s) address in the system browser, without a shell; false when it cannot.
    static bool openInBrowser(const std::string& url);

private:
    using Done = std::function<void(bool ok, const Value& reply, const std::string& error)>;
    void call(net::HttpRequest request, Done done);
    void later(std::function<void()> task, std::int64_t delayMs = 0);
    void askForToken(const std::string& code, std::int64_t deadline);
    void signInEnded(std::optional<SessionEvent> failure);
    void addPermissions(const std::string& list);
    net::HttpFields withToken(net::HttpFields fields) const;

    net::HttpClient& http_;
    std::string baseUrl_;
    Options options_;
    std::string token_;
    std::set<std::string> granted_;
    std::set<net::HttpClient::RequestId> running_;
    bool signingIn_ = false;
    std::string pendingPermissions_;
};

}  // namespace platform::device
