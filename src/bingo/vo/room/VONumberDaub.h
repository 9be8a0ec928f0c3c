/*
 * Carries the details of a mark on a card cell from whoever creates it to whoever handles it.
 * Everything is fixed at construction except the makeSFSCall flag.
 */
#pragma once

#include "core/vo/EventDataVO.h"

namespace bingo {

// A cell tap or a draw-five mark on a card.
class VONumberDaub : public core::EventDataVO {
public:
    // Four ints are followed by bools, so swapped arguments still compile; check the order at each
    // call. No value is range-checked here.
    VONumberDaub(int value, int cellId, int rowIndex, int colIndex, bool isWild, bool isLuckyNum,
                 bool makeSFSCall = true)
        : value_(value),
          cellId_(cellId),
          rowIndex_(rowIndex),
          colIndex_(colIndex),
          isWild_(isWild),
          isLuckyNum_(isLuckyNum),
          makeSFSCall_(makeSFSCall) {}

    int value() const { return value_; }
    int cellId() const { return cellId_; }
    int rowIndex() const { return rowIndex_; }
    int colIndex() const { return colIndex_; }
    bool isWild() const { return isWild_; }
    bool isLuckyNum() const { return isLuckyNum_; }
    bool makeSFSCall() const { return makeSFSCall_; }
    // Lets a holder of the object switch the flag after construction; it starts as true unless the
    // creator says otherwise.
    void setMakeSFSCall(bool on) { makeSFSCall_ = on; }

private:
    int value_;
    int cellId_;
    int rowIndex_;
    int colIndex_;
    bool isWild_;
    bool isLuckyNum_;
    bool makeSFSCall_;
};

}  // namespace bingo
