/*
 * Lists the reward day after the gained counters of the stat-change base.
 */
#include "bingo/vo/logger/LoggerTypeComeBackReward.h"

namespace bingo {

void LoggerTypeComeBackReward::listFields(Fields& fields) const {
    LoggerTypeStatChange::listFields(fields);
    fields.emplace_back("day", day);
}

}  // namespace bingo
