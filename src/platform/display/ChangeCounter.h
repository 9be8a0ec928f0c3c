#pragma once

#include <cstdint>

namespace platform::display {

// Counts changes to anything that is drawn (both display trees and bitmaps), so that a frame
// with nothing new can skip drawing.
class ChangeCounter {
public:
    static void bump() { ++count_; }
    static std::uint64_t value() { return count_; }

private:
    static inline std::uint64_t count_ = 1;
};

}  // namespace platform::display
