#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/core/models/BingoModel.h"
#include "bingo/models/room/patterns/Pattern.h"
#include "platform/value/Value.h"

namespace bingo {

// The winning patterns of the room being played, in the order of the room's settings.
class PatternsModel : public BingoModel {
public:
    // The patterns of the settings room of that game-server room type, with the item keys of
    // the player's collection of the room.
    void init(core::nsModelSetter, const std::string& roomType);
    // roomRecord: the settings room; patternsSection: the settings patterns by id;
    // itemsMap: the room collection's item keys (an empty object when it has none).
    void initFrom(core::nsModelSetter, const platform::Value& roomRecord, const platform::Value& patternsSection,
                  const platform::Value& itemsMap);

    const std::vector<std::shared_ptr<Pattern>>& patterns() const { return patterns_; }
    std::vector<std::vector<int>> cellsList() const;

private:
    std::vector<std::shared_ptr<Pattern>> patterns_;
};

}  // namespace bingo
