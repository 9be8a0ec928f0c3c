/*
 * Builds a pattern from three records: the room entry gives the ids, the settings pattern gives
 * the cells and type, and the items map is looked up by the collection id.
 */
#include "bingo/models/room/patterns/Pattern.h"

namespace bingo {

namespace {

// Null and undefined both become an empty string.
std::string textOf(const platform::Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

}  // namespace

void Pattern::init(core::nsModelSetter, const platform::Value& roomEntry, const platform::Value& settingsPattern,
                   const platform::Value& itemsMap) {
    id_ = textOf(roomEntry.get("id"));
    collectionId_ = textOf(roomEntry.get("col_id"));
    patternId_ = textOf(roomEntry.get("pat_id"));
    itemMap_ = textOf(itemsMap.get(collectionId_));
    const auto text = textOf(settingsPattern.get("patterns"));
    type_ = PatternCells::getType(PatternCells::positionsOf(text));
    cells_ = PatternCells::cellsOf(text);
}

}  // namespace bingo
