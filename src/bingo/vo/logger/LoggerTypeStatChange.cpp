#include "bingo/vo/logger/LoggerTypeStatChange.h"

namespace bingo {

void LoggerTypeStatChange::generateFromReward(const std::vector<Reward>& rewards) {
    for (const auto& reward : rewards) {
        if (reward.type == "1") {
            chipsGained = reward.quantity;
        } else if (reward.type == "2") {
            coinsGained = reward.quantity;
        } else if (reward.type == "3") {
            boosterGained = reward.quantity;
        } else if (reward.type == "4") {
            keysGained = reward.quantity;
        }
    }
}

void LoggerTypeStatChange::listFields(Fields& fields) const {
    LoggerEventVO::listFields(fields);
    fields.emplace_back("chipsGained", chipsGained);
    fields.emplace_back("coinsGained", coinsGained);
    fields.emplace_back("boosterGained", boosterGained);
    fields.emplace_back("keysGained", keysGained);
}

}  // namespace bingo
