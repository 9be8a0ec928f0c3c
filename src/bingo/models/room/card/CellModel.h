#pragma once

#include <memory>

#include "bingo/core/models/BingoModel.h"
#include "bingo/models/room/card/PowerupCell.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// One cell of a card: its position, its ball number or special value, and two hidden values.
class CellModel : public BingoModel {
public:
    static constexpr int VALUE_POWERUP_START = 199;
    static constexpr int VALUE_EXCLUDED_CELL = 200;
    static constexpr int VALUE_FREE_CELL = 201;
    static constexpr int VALUE_PRE_OCCUPIED = 202;

    virtual void init(int cardId, int pos, int value, int extra1, int extra2);
    // A free-cell booster landed on the cell.
    void setPowerupValue(core::nsModelSetter, int value) { powerupValue_ = value; }

    int id() const { return id_; }
    int cardId() const { return cardId_; }
    int value() const { return value_; }
    int powerupValue() const { return powerupValue_; }
    int extraData1() const { return extraData1_; }
    int extraData2() const { return extraData2_; }
    // Nothing places one, so it stays null.
    const std::shared_ptr<PowerupCell>& powerup() const { return powerup_; }

private:
    int id_ = 0;
    int cardId_ = 0;
    int value_ = 0;
    int powerupValue_ = 0;
    int extraData1_ = 0;
    int extraData2_ = 0;
    std::shared_ptr<PowerupCell> powerup_;
};

}  // namespace bingo
