#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "backend/FormFields.h"
#include "backend/PlayerStore.h"
#include "backend/SessionSigner.h"

namespace backend {

// The login and after-consent endpoints. A player is found by login type and network id (the
// device hash for a guest); a player who has not consented yet is asked once, and the consent
// POST, which carries the first reply back, completes the login with the id and signature.
// New players are made only at a bounded rate, from one address and from all together.
class LoginService {
public:
    // New players that one address, and all addresses together, may make in a window; 0 is no bound.
    struct NewPlayerLimits {
        int perAddress = 0;
        int total = 0;
        int windowSeconds = 60;
    };
    using Clock = std::function<std::int64_t()>;  // seconds

    using Now = std::function<std::string()>;
    // Told of every completed login, with the player's id.
    using SignedIn = std::function<void(const std::string& userId)>;

    LoginService(PlayerStore& players, const SessionSigner& signer, Now now, SignedIn signedIn = nullptr)
        : players_(players),
          signer_(signer),
          now_(std::move(now)),
          signedIn_(std::move(signedIn)) {}

    // A JSON reply and its HTTP status: 400 for a form that lacks what the step needs or does not
    // match the player, 429 for a new player over the bounds, with the reason under "error".
    struct Reply {
        int status = 200;
        std::string body;
    };
    // address: where the request came from.
    Reply login(const FormFields& form, const std::string& address = {});
    void setNewPlayerLimits(NewPlayerLimits limits, Clock clock) {
        newPlayerLimits_ = limits;
        clock_ = std::move(clock);
    }
    // A "fb" login is let in only when its "fbook_access_token" belongs to its "net_usr_id";
    // without a check no such login is let in.
    using SocialCheck = std::function<bool(const std::string& account, const std::string& token)>;
    void setSocialCheck(SocialCheck check) { socialCheck_ = std::move(check); }
    Reply afterConsent(const FormFields& form);

private:
    static std::string loginKey(const FormFields& form);
    std::string completed(std::int64_t userId) const;
    // Counts a new player from the address; the reason when the bounds refuse it.
    std::string refusesNewPlayer(const std::string& address);

    PlayerStore& players_;
    const SessionSigner& signer_;
    Now now_;
    SignedIn signedIn_;
    SocialCheck socialCheck_;
    NewPlayerLimits newPlayerLimits_;
    Clock clock_;
    std::mutex newPlayersMutex_;
    // The window being counted, its new players and those of each address.
    std::int64_t window_ = -1;
    int newPlayers_ = 0;
    std::map<std::string, int> newPlayersOf_;
};

}  // namespace backend
