/*
 * Lists the error's type and message, each passed through text(), after the base fields.
 */
#include "bingo/vo/logger/LoggerTypeErrorPopupVO.h"

namespace bingo {

void LoggerTypeErrorPopupVO::listFields(Fields& fields) const {
    LoggerEventVO::listFields(fields);
    fields.emplace_back("errorType", text(errorType));
    fields.emplace_back("errorMessage", text(errorMessage));
}

}  // namespace bingo
