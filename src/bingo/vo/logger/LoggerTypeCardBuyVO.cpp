/*
 * Appends the purchase fields after the common ones; the two counts go in as plain numbers.
 */
#include "bingo/vo/logger/LoggerTypeCardBuyVO.h"

namespace bingo {

void LoggerTypeCardBuyVO::listFields(Fields& fields) const {
    LoggerEventVO::listFields(fields);
    fields.emplace_back("roomId", text(roomId));
    fields.emplace_back("cardsBought", cardsBought);
    fields.emplace_back("chipsGained", chipsGained);
}

}  // namespace bingo
