/*
 * Turns a comma-separated pattern text into card positions and swaps the lucky-bingo marker for a
 * real cell index.
 */
#include "rules/models/room/patterns/PatternCells.h"

#include <string_view>

#include "platform/value/Value.h"

namespace bingo {

std::vector<int> PatternCells::positionsOf(const std::string& text) {
    std::vector<int> out;
    std::size_t start = 0;
    // The piece after the last comma is added before the loop ends, so n commas give n + 1 entries
    // and an empty text still gives one.
    while (true) {
        const auto comma = text.find(',', start);
        const auto piece =
            std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        out.push_back(platform::Value(piece).toInt());
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

int PatternCells::getType(const std::vector<int>& cells) {
    return cells.size() == 1 && cells[0] == CELL_LUCKY_BINGO ? TYPE_LUCKY_BINGO : TYPE_REGULAR;
}

std::vector<int> PatternCells::cellsOf(const std::string& patternText) {
    const auto parsed = positionsOf(patternText);
    return getType(parsed) == TYPE_REGULAR ? parsed : std::vector<int>(parsed.size(), 0);
}

}  // namespace bingo
