#pragma once

#include "core/vo/EventDataVO.h"

namespace bingo {

// One mark waiting to be shown on a socks card: the marked cell, its die and its ball.
class XmasDiceFlowVO : public core::EventDataVO {
public:
    XmasDiceFlowVO(int column, int row, int die, int type, int value)
        : colIndex(column),
          rowIndex(row),
          diceValue(die),
          ballType(type),
          ballValue(value) {}

    int colIndex;
    int rowIndex;
    int diceValue;
    int ballType;
    int ballValue;
};

}  // namespace bingo
