#pragma once

namespace bingo {

// The device build's flags, set by the document class before anything reads them.
class BingoAirSettings {
public:
    BingoAirSettings() = delete;

    static constexpr bool ALWAYS_SIMULATOR = false;
    static constexpr bool ALWAYS_GUEST = false;
    // Not a simulator, and not on a Windows desktop.
    static bool RUNNING_ON_DEVICE();
    static inline bool STORE_BUILD = false;
    static inline bool CLEAR_CACHED_ASSETS = false;
};

}  // namespace bingo
