/*
 * Holds an error popup's type and message, both absent until the caller sets them.
 */
#pragma once

#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

class LoggerTypeErrorPopupVO : public LoggerEventVO {
public:
    std::optional<std::string> errorType;
    std::optional<std::string> errorMessage;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
