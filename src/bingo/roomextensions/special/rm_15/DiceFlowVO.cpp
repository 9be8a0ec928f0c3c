/*
 * Turns a roll into text: column 2, row 3, die 6 gives "Dice {2,3:6 }" and a line break.
 */
#include "bingo/roomextensions/special/rm_15/DiceFlowVO.h"

namespace bingo {

std::string DiceFlowVO::toString() const {
    return "Dice {" + std::to_string(colIndex) + "," + std::to_string(rowIndex) + ":" + std::to_string(diceValue) +
           " }\n";
}

}  // namespace bingo
