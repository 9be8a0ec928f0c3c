/*
 * Carries a tutorial step as text, absent until the caller sets it.
 */
#pragma once

#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

class LoggerTypeTutorial : public LoggerEventVO {
public:
    std::optional<std::string> step;

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
