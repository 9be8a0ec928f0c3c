#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace bingo {

// The one uniform source behind every chance of the local game server. The game seeds it from
// the system; tests seed it so that a whole round is reproducible.
class OfflineSFSRandom {
public:
    explicit OfflineSFSRandom(std::uint64_t seed) : engine_(seed) {}
    static OfflineSFSRandom fromSystem();

    // Uniform in [0, 1).
    double next();
    // floor(next() * n), for n > 0; 0 when n is 0.
    std::size_t index(std::size_t n);

    // Removes and returns a uniformly chosen element; the list must not be empty.
    template <typename T>
    T takeAt(std::vector<T>& list) {
        const std::size_t i = index(list.size());
        T value = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return value;
    }

    // Fisher-Yates on this source.
    template <typename T>
    void shuffle(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i) {
            std::swap(list[i - 1], list[index(i)]);
        }
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace bingo
