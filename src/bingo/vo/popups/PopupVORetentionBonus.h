#pragma once

#include <memory>
#include <vector>

#include "bingo/core/models/reward/RewardData.h"
#include "core/vo/popup/PopupDataVO.h"

namespace bingo {

// The come-back bonus popup: the day to reward, from 1, and one reward set per day.
class PopupVORetentionBonus : public core::PopupDataVO {
public:
    explicit PopupVORetentionBonus(int rewardIndex) : _rewardIndex(rewardIndex) {}

    int rewardIndex() const { return _rewardIndex; }
    const std::vector<std::shared_ptr<RewardData>>& rewards() const { return _rewards; }
    void pushReward(core::nsVOSetter, std::shared_ptr<RewardData> reward) { _rewards.push_back(std::move(reward)); }

private:
    int _rewardIndex;
    std::vector<std::shared_ptr<RewardData>> _rewards;
};

}  // namespace bingo
