#pragma once

#include <optional>
#include <vector>

#include "bingo/vo/popups/VOValue.h"
#include "core/vo/BaseVO.h"

namespace bingo {

// One item slot of the collection popup.
class PopupVOProfileCollectionItem : public core::BaseVO {
public:
    static constexpr int STATE_ACTIVE = 1;
    static constexpr int STATE_INACTIVE = 2;

    int targetCount = 0;
    int displayCount = 0;
    int count = 0;
    // The slot's art frame: 1 completed, 2 started, 3 not started.
    int state = 0;
    int patternRowCount = 5;
    // Cell positions of the item's winning pattern; absent for items without one.
    std::optional<std::vector<int>> pattern;

protected:
    void listFields(Fields& fields) const override {
        BaseVO::listFields(fields);
        fields.emplace_back("targetCount", targetCount);
        fields.emplace_back("displayCount", displayCount);
        fields.emplace_back("count", count);
        fields.emplace_back("state", state);
        fields.emplace_back("patternRowCount", patternRowCount);
        fields.emplace_back("pattern", voValue(pattern));
    }
};

}  // namespace bingo
