/*
 * Decodes the painter's PNG with nothing but zlib, so the checks bear on the picture and not on
 * how it was packed. The test hands each image to pixelsOf, which walks the chunks, inflates the
 * data and returns bare RGBA rows, or an empty string when a check on the way fails. alphaAt and
 * the loop counting white then read that string, four bytes a pixel and row after row. Only the
 * last check compares two images byte for byte.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "backend/social/AvatarPainter.h"

namespace backend {
namespace {

// Big-endian: bytes 00 00 01 00 give 256. The cast through uint8_t keeps a byte above 127 from
// spreading its sign over the higher bits.
std::uint32_t big(const std::string& bytes, std::size_t at) {
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint32_t(std::uint8_t(bytes[at + 3]));
}

// The PNG's RGBA rows (without filter bytes), checked chunk by chunk; empty when it is not one.
std::string pixelsOf(const std::string& png) {
    if (png.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return {};
    std::string packed;
    // A chunk takes 12 bytes besides its data: length, type and checksum, four each.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = big(png, at);
        const std::string typed = png.substr(at + 4, 4 + length);
        // The checksum covers type and data but not the length, so typed starts four bytes into
        // the chunk.
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
        if (big(png, at + 8 + length) != crc) return {};
        const std::string type = typed.substr(0, 4);
        // Offsets count from the type: width at 4, height at 8, then bit depth 8 and colour type
        // 6, which is RGBA.
        if (type == "IHDR" && (big(typed, 4) != AvatarPainter::SIZE || big(typed, 8) != AvatarPainter::SIZE ||
                               typed[12] != 8 || typed[13] != 6))
            return {};
        if (type == "IDAT") packed += typed.substr(4);
        at += 12 + length;
    }
    // Each row is led by one filter byte. It is dropped unread below, so the pixels are true only
    // for rows written with filter 0.
    const std::size_t row = AvatarPainter::SIZE * 4 + 1;
    std::string raw(row * AvatarPainter::SIZE, '\0');
    uLongf size = static_cast<uLongf>(raw.size());
    // size goes in as the room available and comes back as the bytes written; comparing it catches
    // data that inflates to too few rows.
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        size != raw.size())
        return {};
    std::string pixels;
    for (int y = 0; y < AvatarPainter::SIZE; ++y)
        pixels += raw.substr(y * row + 1, row - 1);
    return pixels;
}

int alphaAt(const std::string& pixels, int x, int y) {
    return std::uint8_t(pixels[static_cast<std::size_t>((y * AvatarPainter::SIZE + x) * 4 + 3)]);
}

TEST(AvatarPainter, PaintsARoundBadgeWithTheInitialsInAValidPng) {
    for (const char* name : {"Ann Smith", "", "x"}) {
        const std::string pixels = pixelsOf(AvatarPainter::png("1001", name));
        ASSERT_FALSE(pixels.empty()) << name;
        EXPECT_EQ(alphaAt(pixels, 0, 0), 0) << "the corners lie outside the badge";
        EXPECT_EQ(alphaAt(pixels, 20, 50), 255) << "the badge is opaque";
        int white = 0;
        for (std::size_t at = 0; at < pixels.size(); at += 4)
            white += std::uint8_t(pixels[at]) > 250 && std::uint8_t(pixels[at + 1]) > 250 &&
                     std::uint8_t(pixels[at + 2]) > 250 && std::uint8_t(pixels[at + 3]) == 255;
        EXPECT_GT(white, 200) << "the ring and the letters are white: " << name;
    }
    EXPECT_NE(AvatarPainter::png("1", "Ann"), AvatarPainter::png("2", "Ann")) << "the colour follows the id";
}

}  // namespace
}  // namespace backend
