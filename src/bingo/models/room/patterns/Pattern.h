#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bingo/core/models/BingoModel.h"
#include "core/ns/nsModelSetter.h"
#include "platform/value/Value.h"
#include "rules/models/room/patterns/PatternCells.h"

namespace bingo {

// One winning pattern of a room: the card positions that must all be marked, and the
// collection item it wins.
class Pattern : public BingoModel {
public:
    static constexpr int TYPE_REGULAR = PatternCells::TYPE_REGULAR;
    static constexpr int TYPE_LUCKY_BINGO = PatternCells::TYPE_LUCKY_BINGO;
    static constexpr int CELL_LUCKY_BINGO = PatternCells::CELL_LUCKY_BINGO;
    static constexpr std::uint32_t COLOR = 0x720094;

    // roomEntry {id, col_id, pat_id}; settingsPattern {patterns: "0,6,12"}; itemsMap {item id: key}.
    void init(core::nsModelSetter, const platform::Value& roomEntry, const platform::Value& settingsPattern,
              const platform::Value& itemsMap);

    const std::string& id() const { return id_; }
    const std::string& collectionId() const { return collectionId_; }
    const std::string& patternId() const { return patternId_; }
    // Empty when the room's collection has no such item.
    const std::string& itemMap() const { return itemMap_; }
    std::vector<int> cells() const { return cells_; }
    int type() const { return type_; }
    std::uint32_t color() const { return COLOR; }

private:
    std::string id_;
    std::string collectionId_;
    std::string patternId_;
    std::string itemMap_;
    std::vector<int> cells_;
    int type_ = TYPE_REGULAR;
};

}  // namespace bingo
