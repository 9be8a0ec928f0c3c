#pragma once

#include <string>
#include <vector>

#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

class RewardData;

class LoggerTypeStatChange : public LoggerEventVO {
public:
    // One reward of a reward set: its type code ("1" chips ... "8" mystery) and quantity.
    struct Reward {
        std::string type;
        int quantity;
    };

    // Adds a reward set to the gained counters: chips, coins, boosters and keys each sum the
    // quantities of their type, so a set with two chip rewards reports both; other types are
    // skipped.
    void generateFromReward(const std::vector<Reward>& rewards);
    void generateFromReward(const RewardData& rewards);

    int chipsGained = 0;
    int coinsGained = 0;
    int boosterGained = 0;
    int keysGained = 0;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
