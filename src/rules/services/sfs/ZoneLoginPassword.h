#pragma once

#include <optional>
#include <string>

namespace core {

// The password of the zone login. It proves who the player is: it carries the session signature
// ("user_sig") that the HTTP login gave for the player's user id, which the game server checks
// against the user name of the login, as the remoting gateway does. A zone that has a password of
// its own gets it in front, then a ':': "zonePassword:user_sig". Without one the signature travels
// alone. A signature is hex, so the last ':' always ends the zone's part.
class ZoneLoginPassword {
public:
    static constexpr char SEPARATOR = ':';

    struct Parts {
        std::string zonePassword;
        std::string signature;
    };

    static std::string compose(const std::string& zonePassword, const std::string& signature);
    // The two parts of a login password; nullopt when a zone password is expected and the text has
    // no separator.
    static std::optional<Parts> split(const std::string& password, bool zoneHasPassword);
};

}  // namespace core
