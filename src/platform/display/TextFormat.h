#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::display {

enum class TextFormatAlign { Left, Center, Right, Justify };

// Character and paragraph format; an unset member leaves the existing format alone when the
// format is applied.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<TextFormatAlign> align;
    std::optional<double> leading;
    std::optional<double> letterSpacing;

    TextFormat() = default;
    TextFormat(std::optional<std::string> f, std::optional<double> s = {}, std::optional<std::uint32_t> c = {},
               std::optional<bool> b = {})
        : font(std::move(f)),
          size(s),
          color(c),
          bold(b) {}

    // Members set in `over` replace those here.
    TextFormat merged(const TextFormat& over) const;
};

}  // namespace platform::display
