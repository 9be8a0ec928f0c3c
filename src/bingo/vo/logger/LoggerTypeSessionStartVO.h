#pragma once

#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

// The payload of a new session; nothing reads more than the base fields.
class LoggerTypeSessionStartVO : public LoggerEventVO {};

}  // namespace bingo
