#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace platform::device {

// The device's social-network extension: a session with read and publish permissions, the
// access token, the profile, graph requests and the share, game-request and app-invite dialogs.
// Answers arrive later, on the loop's thread, as session events or through the callbacks given.
class SocialNetworkExtension {
public:
    enum class SessionEvent {
        LoggedIn,
        LoggedOut,
        LoginCancelled,
        LoginFailed,
        ReadPermissionsUpdated,
        PublishPermissionsUpdated,
        ReadPermissionsFailed,
        PublishPermissionsFailed,
        PermissionsRefreshed,
        PermissionRefreshFailed,
        AppInviteOpened,
    };
    enum class RecipientFilter { AppUsers, AppNonUsers };

    // How a dialog ended; a finished game request names its recipients in "to".
    struct DialogResult {
        enum class Outcome { Cancelled, Failed, Finished };
        Outcome outcome = Outcome::Cancelled;
        std::string error;
        std::string json;
        std::vector<std::string> to;
    };

    using SessionListener = std::function<void(SessionEvent)>;
    using ListenerId = std::uint64_t;
    // ok with the profile, or the error.
    using ProfileAnswer = std::function<void(bool ok, const Value& profile, const std::string& error)>;
    // ok with the reply's JSON text, or the error.
    using GraphAnswer = std::function<void(bool ok, const std::string& text)>;
    using DialogAnswer = std::function<void(const DialogResult&)>;

    virtual ~SocialNetworkExtension() = default;

    virtual bool isSupported() const = 0;
    ListenerId addSessionListener(SessionListener listener);
    void removeSessionListener(ListenerId id);

    virtual bool isAuthenticated() const = 0;
    // Comma-separated permission names; answered by LoggedIn, LoginCancelled or LoginFailed.
    virtual void authenticate(const std::string& readPermissions) = 0;
    // Answered by PublishPermissionsUpdated or PublishPermissionsFailed.
    virtual void requestPublishPermissions(const std::string& permissions) = 0;
    // Answered by LoggedOut.
    virtual void logout() = 0;
    virtual bool isPermissionGranted(const std::string& permission) const = 0;
    virtual std::string accessToken() const = 0;

    virtual void requestProfile(ProfileAnswer answer) = 0;
    // method "GET" or "POST"; permission the request needs, or empty.
    virtual void graphRequest(const std::string& path, const std::string& method, const Value& params,
                              const std::string& permission, GraphAnswer answer) = 0;
    virtual void shareDialog(const std::string& name, const std::string& description, const std::string& link,
                             const std::string& picture, DialogAnswer answer) = 0;
    // to: comma-separated recipient ids, or none to let the person choose.
    virtual void gameRequestDialog(const std::string& title, const std::string& message, const std::string& data,
                                   RecipientFilter filter, const std::optional<std::string>& to,
                                   DialogAnswer answer) = 0;
    virtual bool appInviteAvailable() const = 0;
    virtual void appInviteDialog(const std::string& appLink, DialogAnswer answer) = 0;

protected:
    // Tells every session listener, in the order they came; safe against listeners removed meanwhile.
    void notify(SessionEvent event);

private:
    std::map<ListenerId, SessionListener> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace platform::device
