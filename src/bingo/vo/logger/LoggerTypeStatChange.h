#pragma once

#include <string>
#include <vector>

#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

class LoggerTypeStatChange : public LoggerEventVO {
public:
    // One reward of a reward set: its type code ("1" chips ... "8" mystery) and quantity.
    struct Reward {
        std::string type;
        int quantity;
    };

    // Sets the gained counters from a reward set, in order: chips, coins, boosters and keys each
    // take the quantity of their type's latest reward; other types are skipped.
    void generateFromReward(const std::vector<Reward>& rewards);

    int chipsGained = 0;
    int coinsGained = 0;
    int boosterGained = 0;
    int keysGained = 0;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
