/*
 * Appends the message after the fields shared by logger payloads.
 */
#include "bingo/vo/logger/LoggerType1XPVO.h"

namespace bingo {

void LoggerType1XPVO::listFields(Fields& fields) const {
    LoggerEventVO::listFields(fields);
    fields.emplace_back("msg", text(msg));
}

}  // namespace bingo
