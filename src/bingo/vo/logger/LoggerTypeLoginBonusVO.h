/*
 * Adds a level bonus to the gained counters inherited from LoggerTypeStatChange.
 */
#pragma once

#include "bingo/vo/logger/LoggerTypeStatChange.h"

namespace bingo {

class LoggerTypeLoginBonusVO : public LoggerTypeStatChange {
public:
    int levelBonusGained = 0;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
