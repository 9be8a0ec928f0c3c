/*
 * Appends numbers with the highest byte first and raw bytes as they are, so the output does not
 * depend on the machine's byte order.
 */
#include "platform/net/amf/ByteWriter.h"

#include <bit>

namespace platform::net {

// 0x1234 is stored as 0x12, then 0x34.
void ByteWriter::u16(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(v));
}

void ByteWriter::u32(std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes_.push_back(static_cast<std::uint8_t>(v >> shift));
}

void ByteWriter::f64(double v) {
    auto bits = std::bit_cast<std::uint64_t>(v);
    for (int shift = 56; shift >= 0; shift -= 8)
        bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void ByteWriter::raw(std::span<const std::uint8_t> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

void ByteWriter::raw(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// All four bytes from at must already be written; they are replaced in place and the size stays
// the same.
void ByteWriter::patchU32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes_[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

}  // namespace platform::net
