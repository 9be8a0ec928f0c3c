#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/models/room/patterns/Pattern.h"
#include "platform/value/Value.h"

namespace bingo {

// The winning patterns of the room being played, in the order of the room's settings.
class PatternsModel {
public:
    virtual ~PatternsModel() = default;

    // roomRecord: the settings room; patternsSection: the settings patterns by id;
    // itemsMap: the room collection's item keys (an empty object when it has none).
    void initFrom(const platform::Value& roomRecord, const platform::Value& patternsSection,
                  const platform::Value& itemsMap);

    const std::vector<std::shared_ptr<Pattern>>& patterns() const { return patterns_; }
    std::vector<std::vector<int>> cellsList() const;

private:
    std::vector<std::shared_ptr<Pattern>> patterns_;
};

}  // namespace bingo
