/*
 * Turns reward sets into four gained counters and lists them after the base event fields.
 */
#include "bingo/vo/logger/LoggerTypeStatChange.h"

#include "bingo/core/models/reward/RewardData.h"

namespace bingo {

// Adds to the current counters without resetting them: from zero, {"1", 50}, {"1", 20} and {"8",
// 1} give chipsGained 70, and a second call with the same set gives 140.
void LoggerTypeStatChange::generateFromReward(const std::vector<Reward>& rewards) {
    for (const auto& reward : rewards) {
        if (reward.type == "1") {
            chipsGained += reward.quantity;
        } else if (reward.type == "2") {
            coinsGained += reward.quantity;
        } else if (reward.type == "3") {
            boosterGained += reward.quantity;
        } else if (reward.type == "4") {
            keysGained += reward.quantity;
        }
    }
}

// Copies each type and quantity into a plain list so that the type mapping lives only in the other
// overload.
void LoggerTypeStatChange::generateFromReward(const RewardData& rewards) {
    std::vector<Reward> list;
    for (const auto& reward : rewards.rewards())
        list.push_back({reward->type(), reward->qty()});
    generateFromReward(list);
}

void LoggerTypeStatChange::listFields(Fields& fields) const {
    LoggerEventVO::listFields(fields);
    fields.emplace_back("chipsGained", chipsGained);
    fields.emplace_back("coinsGained", coinsGained);
    fields.emplace_back("boosterGained", boosterGained);
    fields.emplace_back("keysGained", keysGained);
}

}  // namespace bingo
