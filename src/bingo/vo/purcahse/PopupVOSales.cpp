/*
 * Reads a sale record on demand and works out the address its art is loaded from. The constructor
 * fills the parallel text lists, while the other values are looked up in _data on each call.
 * swfUrl splits addresses with the local helpers and compares the parts with those of the
 * settings' base address.
 */
#include "bingo/vo/purcahse/PopupVOSales.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/classes/gamesettings/GameSettingsXMLBase.h"
#include "core/utils/Log.h"

namespace bingo {

namespace {

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative char values.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The scheme of an address ("http", "javascript", ...), or none for a relative path.
std::optional<std::string> schemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    // A colon after the first slash, question mark or hash belongs to the path or query: in
    // "art/a:b.swf" the slash is at 3 and the colon at 5, so there is no scheme.
    const auto slash = url.find_first_of("/?#");
    if (slash != std::string::npos && slash < colon) return std::nullopt;
    return lower(url.substr(0, colon));
}

// The authority (user, host and port) of an address that has one, lower-cased.
std::optional<std::string> authorityOf(const std::string& url) {
    const auto start = url.find("//");
    if (start == std::string::npos) return std::nullopt;
    // The port stays in the result, so "Host:80" gives "host:80", which does not equal "host".
    const auto end = url.find_first_of("/?#\\", start + 2);
    return lower(url.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2));
}

}  // namespace

PopupVOSales::PopupVOSales(platform::Value record) : core::PopupDataVO(std::move(record)) {
    // An override in a subclass is not reached from here, so a subclass that wants further pairs
    // has to append them in its own constructor.
    pushToTextVectors();
}

void PopupVOSales::pushToTextVectors() {
    for (const auto& [name, key] : {std::pair{"txt1", "title"}, {"txt2", "desc_small"}, {"txt3", "desc_full"}}) {
        textInstanceNames.emplace_back(name);
        textKeys.emplace_back(key);
    }
}

std::string PopupVOSales::swfUrl(const core::GameSettingsXMLBase& settings) const {
    const std::string url = text("swf_url");
    // Without this return an empty address would go on to getAbsUrl as if it were a relative path.
    if (url.empty()) return url;
    const std::string& base = settings.getBaseUrl();
    const bool protocolRelative = url.rfind("//", 0) == 0 || url.rfind("\\\\", 0) == 0;
    const auto scheme = schemeOf(url);
    if (!scheme && !protocolRelative) return settings.getAbsUrl(url);
    // A base address without a scheme or a host matches no absolute address. Its scheme also
    // completes an address that starts with "//", by going in front with a colon.
    const auto baseScheme = schemeOf(base);
    const auto baseHost = authorityOf(base);
    const bool web = !scheme || *scheme == "http" || *scheme == "https";
    if (web && baseScheme && baseHost && !baseHost->empty() && authorityOf(url) == baseHost)
        return protocolRelative ? *baseScheme + ":" + url : url;
    // Apart from this log line, a refusal looks to the caller just like a record without an
    // address.
    core::Log::log("[PopupVOSales] - refused the sale art address " + url);
    return {};
}

std::string PopupVOSales::text(const char* key) const {
    platform::Value v = _data.get(key);
    return v.isNullish() ? std::string() : v.toString();
}

}  // namespace bingo
