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

    bool completed() const { return count == maxCount; }
};

}  // namespace bingo
