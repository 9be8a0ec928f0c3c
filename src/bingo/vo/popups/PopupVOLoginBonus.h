#pragma once

#include <string>

#include "core/vo/popup/PopupDataVO.h"

namespace bingo {

// The daily login-bonus popup: the total and its three parts.
class PopupVOLoginBonus : public core::PopupDataVO {
public:
    int chipsReward = 0;
    int bonusLevel = 0;
    int bonusCollection = 0;
    int bonusDefault = 0;
    std::string topInfo;
};

}  // namespace bingo
