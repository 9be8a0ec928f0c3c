/*
 * Static helpers that turn a bitmap into PNG bytes or a PNG file, with no instance needed.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"

namespace platform::render {

class PngEncoder {
public:
    static std::vector<std::uint8_t> encode(const display::BitmapData& bitmap);
    static bool save(const display::BitmapData& bitmap, const std::string& path);
};

}  // namespace platform::render
