/*
 * Carries a chips total, the three bonus amounts behind it and a line of text, and lists them
 * after the popup's base fields.
 */
#pragma once

#include <string>

#include "core/vo/popup/PopupDataVO.h"

namespace bingo {

// The daily login-bonus popup: the total and its three parts.
class PopupVOLoginBonus : public core::PopupDataVO {
public:
    // Stored as given, not summed from the three bonuses, so the code filling the popup must set
    // it too.
    int chipsReward = 0;
    int bonusLevel = 0;
    int bonusCollection = 0;
    int bonusDefault = 0;
    std::string topInfo;

protected:
    void listFields(Fields& fields) const override {
        PopupDataVO::listFields(fields);
        fields.emplace_back("chipsReward", chipsReward);
        fields.emplace_back("bonusLevel", bonusLevel);
        fields.emplace_back("bonusCollection", bonusCollection);
        fields.emplace_back("bonusDefault", bonusDefault);
        fields.emplace_back("topInfo", topInfo);
    }
};

}  // namespace bingo
