#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform::net {

// Big-endian reads over a byte span. Every read checks the bytes left first and raises
// AmfDecodeError instead of reading past the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::int16_t s16() { return static_cast<std::int16_t>(u16()); }
    double f64();
    std::string text(std::size_t length);
    std::span<const std::uint8_t> take(std::size_t length);
    std::uint8_t peek() const;

    // Fails unless at least n more bytes are there; used to check counts before trusting them.
    void require(std::size_t n) const;
    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace platform::net
