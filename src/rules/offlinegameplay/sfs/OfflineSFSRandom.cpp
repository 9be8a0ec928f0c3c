/*
 * Turns 64-bit engine output into fractions and list indices, so one seed fixes the whole sequence
 * of draws.
 */
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"

namespace bingo {

OfflineSFSRandom OfflineSFSRandom::fromSystem() {
    std::random_device device;
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return OfflineSFSRandom(seed);
}

double OfflineSFSRandom::next() {
    // 53 random bits give every double of [0, 1) on the 2^-53 grid.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::size_t OfflineSFSRandom::index(std::size_t n) {
    if (n == 0) {
        return 0;
    }
    const auto i = static_cast<std::size_t>(next() * static_cast<double>(n));
    // The clamp keeps the result a valid index even if rounding brings the product up to n.
    return i < n ? i : n - 1;
}

}  // namespace bingo
