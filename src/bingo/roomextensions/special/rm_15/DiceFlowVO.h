#pragma once

#include <string>

#include "core/vo/EventDataVO.h"

namespace bingo {

// One roll waiting to be shown on a plane card: the marked cell and its die.
class DiceFlowVO : public core::EventDataVO {
public:
    DiceFlowVO(int column, int row, int die) : colIndex(column), rowIndex(row), diceValue(die) {}

    int colIndex;
    int rowIndex;
    int diceValue;

    std::string toString() const;
};

}  // namespace bingo
