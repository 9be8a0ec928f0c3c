#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bingo/core/models/BingoModel.h"
#include "core/ns/nsModelSetter.h"
#include "platform/value/Value.h"

namespace bingo {

// One winning pattern of a room: the card positions that must all be marked, and the
// collection item it wins.
class Pattern : public BingoModel {
public:
    static constexpr int TYPE_REGULAR = 0;
    static constexpr int TYPE_LUCKY_BINGO = 1;
    static constexpr int CELL_LUCKY_BINGO = -1;
    static constexpr std::uint32_t COLOR = 0x720094;

    static int getType(const std::vector<int>& cells);
    // The cells of a settings pattern text ("0,6,12"); the lucky-bingo text "-1" gives [0].
    static std::vector<int> cellsOf(const std::string& patternText);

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
