/*
 * Appends the chest fields after those of LoggerTypeStatChange, so a chest record also carries
 * everything that base lists; an unset text field is written as null.
 */
#include "bingo/vo/logger/LoggerTypeChestUnlockVO.h"

namespace bingo {

void LoggerTypeChestUnlockVO::listFields(Fields& fields) const {
    LoggerTypeStatChange::listFields(fields);
    fields.emplace_back("roomId", text(roomId));
    fields.emplace_back("totalCollItem", totalCollItem);
    fields.emplace_back("uniqCollCount", uniqCollCount);
    fields.emplace_back("collItemWon", text(collItemWon));
}

}  // namespace bingo
