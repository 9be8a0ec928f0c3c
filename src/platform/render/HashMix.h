#pragma once

#include <cstddef>

namespace platform::render {

// Folds one more value into a hash, spreading its bits (the usual golden-ratio combine).
inline void hashMix(std::size_t& seed, std::size_t v) {
    seed ^= v + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace platform::render
