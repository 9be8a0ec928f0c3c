#include "bingo/models/room/patterns/Pattern.h"

#include <string_view>

namespace bingo {

namespace {

std::string textOf(const platform::Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

std::vector<int> splitPositions(const std::string& text) {
    std::vector<int> out;
    std::size_t start = 0;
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

}  // namespace

int Pattern::getType(const std::vector<int>& cells) {
    return cells.size() == 1 && cells[0] == CELL_LUCKY_BINGO ? TYPE_LUCKY_BINGO : TYPE_REGULAR;
}

std::vector<int> Pattern::cellsOf(const std::string& patternText) {
    const auto parsed = splitPositions(patternText);
    return getType(parsed) == TYPE_REGULAR ? parsed : std::vector<int>(parsed.size(), 0);
}

void Pattern::init(core::nsModelSetter, const platform::Value& roomEntry, const platform::Value& settingsPattern,
                   const platform::Value& itemsMap) {
    id_ = textOf(roomEntry.get("id"));
    collectionId_ = textOf(roomEntry.get("col_id"));
    patternId_ = textOf(roomEntry.get("pat_id"));
    itemMap_ = textOf(itemsMap.get(collectionId_));
    const auto text = textOf(settingsPattern.get("patterns"));
    type_ = getType(splitPositions(text));
    cells_ = cellsOf(text);
}

}  // namespace bingo
