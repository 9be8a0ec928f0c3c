#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/core/models/reward/Reward.h"

namespace bingo {

// The rewards of one reward object {type code: quantity}, one per key in the object's order.
class RewardData : public BingoModel, private core::nsModelSetter::Open {
public:
    // A type without a settings record is reported and left out; the others are kept.
    void init(core::nsModelSetter, const platform::Value& rewardObject);

    const std::vector<std::shared_ptr<Reward>>& rewards() const { return rewards_; }
    std::shared_ptr<Reward> getReward(const std::string& type) const;
    void add();
    std::shared_ptr<RewardData> clone() const;
    const platform::Value& source() const { return source_; }
    std::string toString() const;

    void cleanUp() override;

private:
    platform::Value source_ = platform::Value(nullptr);
    std::vector<std::shared_ptr<Reward>> rewards_;
};

}  // namespace bingo
