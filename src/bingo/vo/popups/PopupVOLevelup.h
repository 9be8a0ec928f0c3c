#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/vo/popups/VOValue.h"
#include "core/vo/popup/PopupDataVO.h"

namespace bingo {

// The level-up popup: the new level, its reward and the room it unlocks.
class PopupVOLevelup : public core::PopupDataVO {
public:
    int level = 0;
    // "1" (chips) shows the chips icon.
    std::string rewardType;
    int reward = 0;
    std::shared_ptr<RewardData> rewardData;
    std::optional<std::string> unlockRoomId;
    std::optional<std::string> logoId;
    std::string description;
    // Called when the popup is cleaned up, when set.
    std::function<void()> callback;

protected:
    void listFields(Fields& fields) const override {
        PopupDataVO::listFields(fields);
        fields.emplace_back("level", level);
        fields.emplace_back("rewardType", rewardType);
        fields.emplace_back("reward", reward);
        fields.emplace_back("rewardData", voValue(rewardData));
        fields.emplace_back("unlockRoomId", voValue(unlockRoomId));
        fields.emplace_back("logoId", voValue(logoId));
        fields.emplace_back("description", description);
        fields.emplace_back("callback", voValue(callback));
    }
};

}  // namespace bingo
