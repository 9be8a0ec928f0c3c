#pragma once

#include <string>

namespace platform::display {

// The system pointer's cursor, read by the window each frame.
class Mouse {
public:
    static constexpr const char* AUTO = "auto";
    static constexpr const char* ARROW = "arrow";
    static constexpr const char* BUTTON = "button";

    static const std::string& cursor() { return cursor_; }
    static void setCursor(const std::string& c) { cursor_ = c; }
    // False on a touch-only device; the desktop window has a mouse.
    static bool supportsCursor() { return true; }

private:
    static inline std::string cursor_ = AUTO;
};

}  // namespace platform::display
