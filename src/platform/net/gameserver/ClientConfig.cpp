/*
 * Reads an XML text into a ClientConfig, or gives nullopt with a reason when the XML, ip or port
 * is unusable. A missing zone or debug is accepted.
 */
#include "platform/net/gameserver/ClientConfig.h"

#include <pugixml.hpp>

#include <charconv>

namespace platform::net::gameserver {

namespace {

// A child element wins over an attribute of the same name; with neither, the result is an empty
// string.
std::string childText(const pugi::xml_node& root, const char* name) {
    const auto child = root.child(name);
    if (child) return child.text().as_string();
    return root.attribute(name).as_string();
}

}  // namespace

std::optional<ClientConfig> ClientConfig::parse(std::string_view xml, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<ClientConfig> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    pugi::xml_document doc;
    const auto result = doc.load_buffer(xml.data(), xml.size());
    if (!result) return fail(std::string("configuration is not XML: ") + result.description());
    const auto root = doc.document_element();
    ClientConfig config;
    config.ip = childText(root, "ip");
    config.zone = childText(root, "zone");
    const std::string portText = childText(root, "port");
    unsigned port = 0;
    // The whole text must be a number from 1 to 65535: "80x" leaves end before the x, "70000"
    // fails the range, and an empty text sets ec.
    const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (config.ip.empty()) return fail("configuration names no ip");
    if (ec != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535)
        return fail("configuration has no valid port");
    config.port = static_cast<std::uint16_t>(port);
    const std::string debug = childText(root, "debug");
    config.debug = debug == "true" || debug == "1";
    return config;
}

}  // namespace platform::net::gameserver
