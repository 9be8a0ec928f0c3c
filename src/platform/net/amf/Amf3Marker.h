/*
 * Holds the marker bytes that Amf3Reader switches on and Amf3Writer emits, plus the range that
 * decides between Integer and Double.
 */
#pragma once

#include <cstdint>

namespace platform::net {

// The type markers of AMF3 that this codec reads or writes.
struct Amf3Marker {
    static constexpr std::uint8_t Undefined = 0x00;
    static constexpr std::uint8_t Null = 0x01;
    static constexpr std::uint8_t False = 0x02;
    static constexpr std::uint8_t True = 0x03;
    static constexpr std::uint8_t Integer = 0x04;
    static constexpr std::uint8_t Double = 0x05;
    static constexpr std::uint8_t String = 0x06;
    static constexpr std::uint8_t XmlDoc = 0x07;
    static constexpr std::uint8_t Date = 0x08;
    static constexpr std::uint8_t Array = 0x09;
    static constexpr std::uint8_t Object = 0x0A;
    static constexpr std::uint8_t Xml = 0x0B;
    static constexpr std::uint8_t ByteArray = 0x0C;

    // The range of a signed 29-bit integer, -268435456 to 268435455. Amf3Writer sends an Int of
    // 268435456 as a Double.
    static constexpr std::int64_t kMinInteger = -(std::int64_t{1} << 28);
    static constexpr std::int64_t kMaxInteger = (std::int64_t{1} << 28) - 1;
};

}  // namespace platform::net
