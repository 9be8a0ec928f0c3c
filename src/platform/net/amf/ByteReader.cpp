/*
 * Moves one cursor forward through a borrowed byte span, and each read checks its full width
 * before touching a byte. A failed read therefore throws with the cursor still where it was.
 */
#include "platform/net/amf/ByteReader.h"

#include <bit>
#include <cstring>

#include "platform/net/amf/AmfDecodeError.h"

namespace platform::net {

// Compares with the bytes left instead of adding n to the position, so a huge length from the
// input cannot wrap around.
void ByteReader::require(std::size_t n) const {
    if (n > remaining()) throw AmfDecodeError("truncated input");
}

std::uint8_t ByteReader::u8() {
    require(1);
    return bytes_[pos_++];
}

std::uint8_t ByteReader::peek() const {
    require(1);
    return bytes_[pos_];
}

std::uint16_t ByteReader::u16() {
    require(2);
    std::uint16_t v = static_cast<std::uint16_t>((bytes_[pos_] << 8) | bytes_[pos_ + 1]);
    pos_ += 2;
    return v;
}

std::uint32_t ByteReader::u32() {
    require(4);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | bytes_[pos_++];
    return v;
}

double ByteReader::f64() {
    require(8);
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | bytes_[pos_++];
    return std::bit_cast<double>(v);
}

// The result points into the reader's input and lives only as long as that storage; text() makes a
// copy instead.
std::span<const std::uint8_t> ByteReader::take(std::size_t length) {
    require(length);
    auto out = bytes_.subspan(pos_, length);
    pos_ += length;
    return out;
}

std::string ByteReader::text(std::size_t length) {
    auto raw = take(length);
    return std::string(reinterpret_cast<const char*>(raw.data()), raw.size());
}

}  // namespace platform::net
