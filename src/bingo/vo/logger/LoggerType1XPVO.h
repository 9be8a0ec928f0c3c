/*
 * Logger payload that carries one message on top of the common fields.
 */
#pragma once

#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

class LoggerType1XPVO : public LoggerEventVO {
public:
    explicit LoggerType1XPVO(std::string msg) : msg(std::move(msg)) {}

    // Set by the constructor; an empty string is still sent as text, not as null.
    std::optional<std::string> msg;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
