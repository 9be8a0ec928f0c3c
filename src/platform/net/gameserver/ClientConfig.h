#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net::gameserver {

// The client's configuration document: an XML root with the children ip, port, zone and debug.
struct ClientConfig {
    std::string ip;
    std::uint16_t port = 0;
    std::string zone;
    bool debug = false;

    static std::optional<ClientConfig> parse(std::string_view xml, std::string* error = nullptr);
};

}  // namespace platform::net::gameserver
