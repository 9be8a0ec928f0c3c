/*
 * Lists the loading stage and its optional data after the base event fields.
 */
#include "bingo/vo/logger/LoggerTypeLoaderProgressVO.h"

namespace bingo {

void LoggerTypeLoaderProgressVO::listFields(Fields& fields) const {
    LoggerEventVO::listFields(fields);
    fields.emplace_back("progressStage", text(progressStage));
    fields.emplace_back("progressData", progressData);
}

}  // namespace bingo
