/*
 * Holds one achievement's progress range, rewards and claim flag, and derives completion from the
 * counts instead of storing it.
 */
#pragma once

#include <string>

#include "core/vo/BaseVO.h"

namespace bingo {

// One achievement row.
class PopupVOAchievementsItem : public core::BaseVO {
public:
    std::string id;
    std::string name;
    std::string desc;
    int minCount = 0;
    int count = 0;
    int maxCount = 0;
    int rewardChips = 0;
    int rewardCoins = 0;
    bool claimed = false;

    // Needs exact equality: count 166 of maxCount 200 is false, and a new row, with both at 0, is
    // true. listFields does not include this result.
    bool completed() const { return count == maxCount; }

protected:
    void listFields(Fields& fields) const override {
        BaseVO::listFields(fields);
        fields.emplace_back("id", id);
        fields.emplace_back("name", name);
        fields.emplace_back("desc", desc);
        fields.emplace_back("minCount", minCount);
        fields.emplace_back("count", count);
        fields.emplace_back("maxCount", maxCount);
        fields.emplace_back("rewardChips", rewardChips);
        fields.emplace_back("rewardCoins", rewardCoins);
        fields.emplace_back("claimed", claimed);
    }
};

}  // namespace bingo
