/*
 * Checks a picture address and returns the one to load, or nothing. An address containing "bots/"
 * is judged by its file name alone and rebuilt on the given folder; any other must have a host
 * equal to an entry of the allowed list.
 */
#include "bingo/view/room/gamescreen/WinnerPictureAddress.h"

#include <algorithm>
#include <cctype>

namespace bingo {

namespace {

std::string lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isBotFile(const std::string& file) {
    const std::string suffix = ".png";
    // The name must be longer than the suffix, so ".png" alone fails; "12.png" passes and "12.PNG"
    // does not.
    if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    return std::all_of(file.begin(), file.end() - static_cast<long>(suffix.size()),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string WinnerPictureAddress::hostOf(const std::string& address) {
    const std::string text = lower(address);
    std::size_t start = 0;
    if (text.rfind("https://", 0) == 0)
        start = 8;
    else if (text.rfind("http://", 0) == 0)
        start = 7;
    else
        return {};
    const std::size_t end = text.find_first_of("/?#", start);
    std::string authority = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // No credentials in front of the host.
    if (authority.find('@') != std::string::npos) return {};
    // The port is cut only after the '@' test; cutting first could drop the '@' along with the
    // text behind the last colon.
    if (const auto colon = authority.rfind(':'); colon != std::string::npos) authority.resize(colon);
    return authority;
}

std::optional<std::string> WinnerPictureAddress::vet(const std::string& address,
                                                     const std::vector<std::string>& allowedHosts,
                                                     const std::string& botsFolder) {
    if (const auto at = address.rfind("bots/"); at != std::string::npos) {
        // Everything before the last "bots/" is discarded, and the digits-only rule keeps further
        // path parts out.
        const std::string file = address.substr(at + 5);
        if (!isBotFile(file) || botsFolder.empty()) return std::nullopt;
        return botsFolder + file;
    }
    const std::string host = hostOf(address);
    if (host.empty()) return std::nullopt;
    // Hosts are compared whole, so a subdomain needs an entry of its own.
    for (const auto& allowed : allowedHosts)
        if (!allowed.empty() && lower(allowed) == host) return address;
    return std::nullopt;
}

}  // namespace bingo
