/*
 * Lists levelBonusGained after the four gained counters of the stat-change base.
 */
#include "bingo/vo/logger/LoggerTypeLoginBonusVO.h"

namespace bingo {

void LoggerTypeLoginBonusVO::listFields(Fields& fields) const {
    LoggerTypeStatChange::listFields(fields);
    fields.emplace_back("levelBonusGained", levelBonusGained);
}

}  // namespace bingo
