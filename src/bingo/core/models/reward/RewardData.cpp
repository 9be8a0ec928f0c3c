/*
 * Expands an object of type codes and quantities into Reward models and treats them as one group.
 * init builds the list and keeps the source object, from which clone later builds a second list.
 * After cleanUp the list keeps its length but its slots are empty, which is why add, getReward and
 * toString test each slot.
 */
#include "bingo/core/models/reward/RewardData.h"

#include "core/utils/Log.h"

namespace bingo {

using platform::Value;

void RewardData::init(core::nsModelSetter key, const Value& rewardObject) {
    source_ = rewardObject;
    rewards_.clear();
    const auto in = injector();
    for (const auto& type : rewardObject.keys()) {
        auto reward = in ? in->getInstance<Reward>() : nullptr;
        if (!reward) reward = std::make_shared<Reward>();
        if (!reward->init(key, type, rewardObject.get(type))) {
            core::Log::logError("RewardData constructor: no settings record for reward type " + type);
            // The list can therefore be shorter than the source object, so a reward's index need
            // not match its key's position.
            continue;
        }
        rewards_.push_back(std::move(reward));
    }
}

std::shared_ptr<Reward> RewardData::getReward(const std::string& type) const {
    for (const auto& r : rewards_)
        if (r && r->type() == type) return r;
    return nullptr;
}

void RewardData::add() {
    for (const auto& r : rewards_) {
        // Slots are emptied by cleanUp; what was added before stays added.
        if (!r) {
            core::Log::logError("RewardData.add");
            return;
        }
        r->add();
    }
}

// Rewards are rebuilt from the source quantities, not copied, so extras attached with addExtra
// don't carry over.
std::shared_ptr<RewardData> RewardData::clone() const {
    const auto in = injector();
    auto copy = in ? in->getInstance<RewardData>() : nullptr;
    if (!copy) copy = std::make_shared<RewardData>();
    copy->init(nsModelSetterKey(), source_);
    return copy;
}

std::string RewardData::toString() const {
    std::string out = "Reward :";
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        if (!rewards_[i]) continue;
        out += '\n';
        // Numbers follow the slot, so a skipped empty slot leaves a gap in the numbering.
        out += std::to_string(i + 1);
        out += ". ";
        out += rewards_[i]->desc();
    }
    return out;
}

void RewardData::cleanUp() {
    for (auto& r : rewards_) {
        r->cleanUp();
        r.reset();
    }
    BingoModel::cleanUp();
}

}  // namespace bingo
