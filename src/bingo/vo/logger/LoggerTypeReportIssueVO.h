/*
 * Carries the text of an issue report, which the constructor requires, so msg starts out set.
 */
#pragma once

#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

class LoggerTypeReportIssueVO : public LoggerEventVO {
public:
    explicit LoggerTypeReportIssueVO(std::string msg) : msg(std::move(msg)) {}

    std::optional<std::string> msg;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
