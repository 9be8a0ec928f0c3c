/*
 * Lists the tutorial step after the base event fields.
 */
#include "bingo/vo/logger/LoggerTypeTutorial.h"

namespace bingo {

void LoggerTypeTutorial::listFields(Fields& fields) const {
    LoggerEventVO::listFields(fields);
    fields.emplace_back("step", text(step));
}

}  // namespace bingo
