#pragma once

#include "bingo/root/BingoMirloAIR.h"

namespace bingo {

// The document class the host creates: fixes the build's constants (the 2048 x 1536 art set with
// the "_2x" suffix, version "17.0", the store build) and takes the screen size once per process.
class BingoMirlo_Android : public BingoMirloAIR {
public:
    static constexpr const char* VERSION = "17.0";
    // The newest room build this game opens: a room of the settings with a higher
    // "build_version" asks for an update instead. 3 is the dig-blocks room's.
    static constexpr int ROOMS_BUILD_VERSION = 3;
    // The screen the app fills, long side first; the host sets it before the first construction.
    static inline platform::display::Point screenSize{1024, 768};

    BingoMirlo_Android();

protected:
    void readScreenResolution() override;

private:
    // Taken at the first construction of the process.
    static inline std::optional<platform::display::Point> _airScreenResolution;
};

}  // namespace bingo
