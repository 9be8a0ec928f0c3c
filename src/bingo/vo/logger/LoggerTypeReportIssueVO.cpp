/*
 * Lists the reported message after the base event fields.
 */
#include "bingo/vo/logger/LoggerTypeReportIssueVO.h"

namespace bingo {

void LoggerTypeReportIssueVO::listFields(Fields& fields) const {
    LoggerEventVO::listFields(fields);
    fields.emplace_back("msg", text(msg));
}

}  // namespace bingo
