/*
 * Lets text looks serve as hash keys: equality compares every member, while the hash takes in only
 * some, so equal looks still get equal hashes.
 */
#include "platform/display/TextLook.h"

#include <functional>
#include <tuple>

namespace platform::display {

namespace {

// The tuple holds references into `f` and must not outlive it.
auto tied(const TextFormat& f) {
    return std::tie(f.font, f.size, f.color, f.bold, f.italic, f.underline, f.align, f.leading, f.letterSpacing);
}

}  // namespace

// Looks that differ only in, say, alignment or border collide here and are told apart by
// operator==.
std::size_t TextLook::hash() const {
    std::size_t h = std::hash<std::string>()(text);
    for (std::size_t v :
         {std::hash<std::string>()(markup), std::hash<double>()(format.size.value_or(0)), std::hash<double>()(boxWidth),
          std::hash<double>()(boxHeight), std::size_t(format.color.value_or(0))})
        h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

bool TextLook::operator==(const TextLook& o) const {
    return text == o.text && markup == o.markup && tied(format) == tied(o.format) &&
           std::tie(boxWidth, boxHeight, wordWrap, border, background, borderColor, backgroundColor) ==
               std::tie(o.boxWidth, o.boxHeight, o.wordWrap, o.border, o.background, o.borderColor, o.backgroundColor);
}

}  // namespace platform::display
