/*
 * Joins and splits the zone login text; split() undoes compose() when zoneHasPassword matches
 * whether a zone password was given.
 */
#include "rules/services/sfs/ZoneLoginPassword.h"

namespace core {

std::string ZoneLoginPassword::compose(const std::string& zonePassword, const std::string& signature) {
    if (zonePassword.empty()) return signature;
    return zonePassword + SEPARATOR + signature;
}

std::optional<ZoneLoginPassword::Parts> ZoneLoginPassword::split(const std::string& password, bool zoneHasPassword) {
    if (!zoneHasPassword) return Parts{"", password};
    // Searching from the right lets the zone password itself contain ':', so "a:b:12ff" splits
    // into "a:b" and "12ff".
    const auto at = password.rfind(SEPARATOR);
    if (at == std::string::npos) return std::nullopt;
    return Parts{password.substr(0, at), password.substr(at + 1)};
}

}  // namespace core
