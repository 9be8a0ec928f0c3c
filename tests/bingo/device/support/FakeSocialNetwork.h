/*
 * Answers social-network calls inside the call itself, so a test can check the outcome on its next
 * line without waiting. Sign-in state lives in signedIn_, which authenticate and logout change and
 * which isAuthenticated and accessToken read. What the code under test asked for collects in the
 * public fields, while the failure flags and answerTo are set beforehand to steer the answers.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device/SocialNetworkExtension.h"
#include "platform/value/Json.h"

namespace bingotest {

// A social-network extension that answers at once and records what it was asked.
class FakeSocialNetwork : public platform::device::SocialNetworkExtension {
public:
    struct Request {
        std::string title, message, data;
        RecipientFilter filter = RecipientFilter::AppUsers;
        std::optional<std::string> to;
    };
    struct Share {
        std::string name, description, link, picture;
    };

    // Both flags are read at the moment of the call, so set them before the code under test signs
    // in or asks for the profile.
    bool signInFails = false;
    bool profileFails = false;
    std::string readAsked, publishAsked;
    std::vector<Share> shares;
    std::vector<Request> requests;
    std::vector<std::string> graphPaths;
    // The recipients a finished request names; the preset ones when empty.
    std::optional<std::vector<std::string>> answerTo;

    bool isSupported() const override { return true; }
    bool isAuthenticated() const override { return signedIn_; }
    void authenticate(const std::string& readPermissions) override {
        readAsked = readPermissions;
        // The state changes before the event goes out, so a listener that asks for the token
        // already sees the result. A failed attempt also ends a session that was open.
        signedIn_ = !signInFails;
        notify(signInFails ? SessionEvent::LoginFailed : SessionEvent::LoggedIn);
    }
    // Just recorded: no event follows, and isPermissionGranted goes on returning false.
    void requestPublishPermissions(const std::string& permissions) override { publishAsked = permissions; }
    void logout() override {
        signedIn_ = false;
        notify(SessionEvent::LoggedOut);
    }
    bool isPermissionGranted(const std::string&) const override { return false; }
    std::string accessToken() const override { return signedIn_ ? "token-1" : ""; }
    void requestProfile(ProfileAnswer answer) override {
        platform::Value profile = platform::Value::object();
        profile.set("id", "555");
        profile.set("name", "Tess Tester");
        // A failed answer carries a null profile and the error text "offline", never the profile
        // built above.
        answer(!profileFails, profileFails ? platform::Value(nullptr) : profile, profileFails ? "offline" : "");
    }
    void graphRequest(const std::string& path, const std::string&, const platform::Value&, const std::string&,
                      GraphAnswer answer) override {
        graphPaths.push_back(path);
        answer(true, R"({"data":[]})");
    }
    void shareDialog(const std::string& name, const std::string& description, const std::string& link,
                     const std::string& picture, DialogAnswer answer) override {
        shares.push_back({name, description, link, picture});
        answer({DialogResult::Outcome::Finished, "", "{}", {}});
    }
    void gameRequestDialog(const std::string& title, const std::string& message, const std::string& data,
                           RecipientFilter filter, const std::optional<std::string>& to, DialogAnswer answer) override {
        // Recorded before the answer runs, so a callback that looks at requests finds its own
        // entry.
        requests.push_back({title, message, data, filter, to});
        DialogResult result{DialogResult::Outcome::Finished, "", "{}", {}};
        // A list that is set but has no entries still wins here, which lets a test finish a
        // request that reached nobody.
        if (answerTo) {
            result.to = *answerTo;
        } else if (to) {
            // Splits the preset recipients at commas. For "u1,u2" the first comma is at 2, giving
            // "u1", then start becomes 3 and the rest gives "u2". A trailing comma yields one
            // more, empty entry.
            std::size_t start = 0;
            while (start <= to->size()) {
                const auto comma = to->find(',', start);
                result.to.push_back(to->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        }
        answer(result);
    }
    bool appInviteAvailable() const override { return false; }
    // The answer is never called, in line with appInviteAvailable returning false.
    void appInviteDialog(const std::string&, DialogAnswer) override {}

private:
    bool signedIn_ = false;
};

}  // namespace bingotest
