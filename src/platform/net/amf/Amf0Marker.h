#pragma once

#include <cstdint>

namespace platform::net {

// The type markers of AMF0 that this codec reads or writes.
struct Amf0Marker {
    static constexpr std::uint8_t Number = 0x00;
    static constexpr std::uint8_t Boolean = 0x01;
    static constexpr std::uint8_t String = 0x02;
    static constexpr std::uint8_t Object = 0x03;
    static constexpr std::uint8_t MovieClip = 0x04;
    static constexpr std::uint8_t Null = 0x05;
    static constexpr std::uint8_t Undefined = 0x06;
    static constexpr std::uint8_t Reference = 0x07;
    static constexpr std::uint8_t EcmaArray = 0x08;
    static constexpr std::uint8_t ObjectEnd = 0x09;
    static constexpr std::uint8_t StrictArray = 0x0A;
    static constexpr std::uint8_t Date = 0x0B;
    static constexpr std::uint8_t LongString = 0x0C;
    static constexpr std::uint8_t Unsupported = 0x0D;
    static constexpr std::uint8_t XmlDocument = 0x0F;
    static constexpr std::uint8_t TypedObject = 0x10;
    static constexpr std::uint8_t AvmPlus = 0x11;
};

}  // namespace platform::net
