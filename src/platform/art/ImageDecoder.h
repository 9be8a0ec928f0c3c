#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"

namespace platform::art {

// Turns PNG and JPEG file bytes into bitmap pixels.
class ImageDecoder {
public:
    static bool isImage(const std::vector<std::uint8_t>& bytes);
    // Null, with a reason, for anything that is not a readable PNG or JPEG.
    static display::BitmapDataPtr decode(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
};

}  // namespace platform::art
