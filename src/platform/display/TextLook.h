#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/display/TextFormat.h"

namespace platform::display {

// What a text field draws, told apart from the field: its text, format and box. Fields alike
// (the same count on every detonator) draw the same pixels at the same device matrix.
struct TextLook {
    std::string text, markup;
    TextFormat format;
    double boxWidth = 0, boxHeight = 0;
    bool wordWrap = false, border = false, background = false;
    std::uint32_t borderColor = 0, backgroundColor = 0;

    std::size_t hash() const;
    bool operator==(const TextLook& other) const;
};

}  // namespace platform::display
