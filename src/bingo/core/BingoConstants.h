#pragma once

namespace bingo {

// The game's static constants: the environment keys of the font families by text role, and two
// switches the Android document class sets at start.
struct BingoConstants {
    static constexpr const char* FONT_DEFAULT = "FONT_DEFAULT";
    static constexpr const char* FONT_TITLE = "FONT_TITLE";
    static constexpr const char* FONT_BODY = "FONT_BODY";
    static constexpr const char* FONT_BODY_BOLD = "FONT_BODY_BOLD";
    static constexpr const char* FONT_CHAT = "FONT_CHAT";

    static inline bool UI_SCALE_ENABLED = false;
    static inline int BUILD_VERSION_FOR_ROOMS = 0;
};

}  // namespace bingo
