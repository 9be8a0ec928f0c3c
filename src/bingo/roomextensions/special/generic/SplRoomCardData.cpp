/*
 * Turns raw card record data into checked integers for the special rooms. A hidden set is taken
 * whole or refused whole, whereas bad entries among the rejoined marks are simply dropped.
 */
#include "bingo/roomextensions/special/generic/SplRoomCardData.h"

#include <algorithm>
#include <cmath>

#include "bingo/models/room/card/CardModel.h"
#include "core/utils/Log.h"

namespace bingo {

std::optional<std::vector<int>> SplRoomCardData::hiddenSet(const CardModel& card, const std::string& key, int cells,
                                                           int minValue, int maxValue, const std::string& room) {
    const auto list = card.getData(key);
    // Logs the reason and returns the empty result, so each failed check can return it directly.
    const auto refuse = [&](const std::string& why) -> std::optional<std::vector<int>> {
        core::Log::log("[" + room + "] - card " + std::to_string(card.id()) + " " + key + " " + why +
                       ": no special content");
        return std::nullopt;
    };
    if (!list.isArray()) return refuse("is missing");
    if (static_cast<int>(list.length()) != cells)
        return refuse("has " + std::to_string(list.length()) + " entries, not " + std::to_string(cells));
    std::vector<int> out;
    for (const auto& entry : list.elements()) {
        // Anything that is not a number becomes NAN and fails the finite check below, so the text
        // "2" is refused. For a range of 1 to 3, 2.0 passes, while 2.5 and 4 refuse the whole set.
        const double d = entry.isNumber() ? entry.toNumber() : NAN;
        if (!std::isfinite(d) || d != std::floor(d) || d < minValue || d > maxValue)
            return refuse("holds a value outside " + std::to_string(minValue) + ".." + std::to_string(maxValue));
        out.push_back(static_cast<int>(d));
    }
    return out;
}

std::vector<int> SplRoomCardData::rejoinedMarks(const CardModel& card, int cells) {
    std::vector<int> out;
    // The first occurrence sets the order: with 25 cells, 3, 7, 3, 30 gives 3, 7.
    for (int id : card.daubSequences())
        if (id >= 0 && id < cells && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    return out;
}

}  // namespace bingo
