#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bingo/core/models/reward/RewardData.h"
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
};

}  // namespace bingo
