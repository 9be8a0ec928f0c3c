#pragma once

#include <string>

#include "bingo/core/models/BingoModel.h"

namespace bingo {

// A power-up shown on a cell, by its type. Cells carry none so far: boosters on a card are kept
// by the card model.
class PowerupCell : public BingoModel {
public:
    const std::string& type() const { return type_; }

private:
    std::string type_;
};

}  // namespace bingo
