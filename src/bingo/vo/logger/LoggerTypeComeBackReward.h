/*
 * Adds a day number to the gained counters that generateFromReward fills.
 */
#pragma once

#include "bingo/vo/logger/LoggerTypeStatChange.h"

namespace bingo {

class LoggerTypeComeBackReward : public LoggerTypeStatChange {
public:
    int day = 0;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
