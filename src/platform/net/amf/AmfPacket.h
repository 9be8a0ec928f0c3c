#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/net/amf/AmfHeader.h"
#include "platform/net/amf/AmfMessage.h"

namespace platform::net {

// The body of a remoting HTTP request or reply. Version 3 packets write each value in AMF3
// behind the avmplus marker (a list body as a strict array of switched elements, as calls
// carry their arguments); version 0 packets write plain AMF0.
class AmfPacket {
public:
    static constexpr std::uint16_t kVersionAmf0 = 0;
    static constexpr std::uint16_t kVersionAmf3 = 3;
    static constexpr std::uint32_t kUnknownLength = 0xFFFFFFFF;

    std::uint16_t version = kVersionAmf3;
    std::vector<AmfHeader> headers;
    std::vector<AmfMessage> messages;

    std::vector<std::uint8_t> encode() const;
    // Every length, count and reference is checked; a malformed packet gives nullopt and the reason.
    static std::optional<AmfPacket> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace platform::net
