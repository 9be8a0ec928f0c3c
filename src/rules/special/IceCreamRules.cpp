/*
 * Judges an ice-cream card from its hidden cup sizes and its marked cells. judgeClaim reads the
 * sizes through cupSizes, turns the marks into counts per column with countsOf, and compares the
 * result of fullCups with the target. Nothing is stored between calls; bad input comes back as an
 * empty optional, or from judgeClaim as a text reason. deal produces the same layout that cupSizes
 * accepts, so the two must change together.
 */
#include "rules/special/IceCreamRules.h"

#include <cmath>

namespace bingo {

std::optional<IceCreamRules::Sizes> IceCreamRules::cupSizes(const std::vector<int>& hiddenSet1) {
    // All 25 entries must be present, although only the first five are read; the values of the
    // rest are not checked here.
    if (hiddenSet1.size() != static_cast<std::size_t>(CELLS)) return std::nullopt;
    Sizes sizes{};
    for (int i = 0; i < CUPS; ++i) {
        const int size = hiddenSet1[static_cast<std::size_t>(i)];
        if (size != THREE_STATE_CUP && size != FOUR_STATE_CUP) return std::nullopt;
        sizes[static_cast<std::size_t>(i)] = size;
    }
    return sizes;
}

std::optional<IceCreamRules::Sizes> IceCreamRules::cupSizes(const platform::Value& hiddenSet1) {
    if (!hiddenSet1.isArray()) return std::nullopt;
    std::vector<int> values;
    for (const auto& v : hiddenSet1.elements()) {
        // NAN stands in for a non-number so that the finite test below rejects it too, and the 1e6
        // bound keeps the cast to int in range.
        const double d = v.isNumber() ? v.toNumber() : NAN;
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1e6) return std::nullopt;
        values.push_back(static_cast<int>(d));
    }
    return cupSizes(values);
}

std::optional<int> IceCreamRules::target(const platform::Value& extra) {
    const auto value = extra.isObject() ? extra.get("req_cone") : platform::Value();
    if (!value.isNumber()) return std::nullopt;
    const double d = value.toNumber();
    if (!std::isfinite(d) || d != std::floor(d) || d < 1 || d > CUPS) return std::nullopt;
    return static_cast<int>(d);
}

int IceCreamRules::fullCups(const Counts& counts, const Sizes& sizes) {
    int full = 0;
    // A cup may get more marks than it holds: five marks in a cup of three still count as one full
    // cup.
    for (int i = 0; i < CUPS; ++i)
        if (counts[static_cast<std::size_t>(i)] >= sizes[static_cast<std::size_t>(i)]) ++full;
    return full;
}

IceCreamRules::Counts IceCreamRules::countsOf(const std::vector<bool>& marked) {
    Counts counts{};
    // Ids run down the columns, so cell 13 falls in column 13 / 5 = 2. The CELLS bound keeps that
    // index at 4 or below for an overlong list.
    for (std::size_t cell = 0; cell < marked.size() && cell < static_cast<std::size_t>(CELLS); ++cell)
        if (marked[cell]) ++counts[cell / ROWS];
    return counts;
}

std::vector<int> IceCreamRules::deal(std::mt19937& random) {
    std::vector<int> out(CELLS, 0);
    // Both ends of this distribution are included, so the two constants must stay neighbours for
    // cupSizes to accept every draw.
    std::uniform_int_distribution<int> size(THREE_STATE_CUP, FOUR_STATE_CUP);
    for (int i = 0; i < CUPS; ++i)
        out[static_cast<std::size_t>(i)] = size(random);
    return out;
}

std::string IceCreamRules::judgeClaim(const std::vector<int>& hiddenSet1, const std::vector<bool>& marked,
                                      std::optional<int> target) {
    if (!target) return "the room's settings give no cone target";
    const auto sizes = cupSizes(hiddenSet1);
    if (!sizes || marked.size() != static_cast<std::size_t>(CELLS)) return "the card is no ice-cream card";
    const int full = fullCups(countsOf(marked), *sizes);
    if (full < *target) return std::to_string(full) + " of " + std::to_string(*target) + " cups are full";
    return {};
}

}  // namespace bingo
