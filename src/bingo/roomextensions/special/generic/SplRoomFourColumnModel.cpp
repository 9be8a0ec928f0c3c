/*
 * Gives four-column rooms their own place for the number chart and the numbers in it, leaving
 * other layout keys to the base.
 */
#include "bingo/roomextensions/special/generic/SplRoomFourColumnModel.h"

#include "bingo/core/layout/UILayoutKeys.h"

namespace bingo {

int SplRoomFourColumnModel::getLayoutPosKeys(int layoutKey) const {
    if (layoutKey == static_cast<int>(UILayoutKeys::GAME_NUMBER_CHART))
        return static_cast<int>(UILayoutKeys::SPL_2014_XMAS_NUMBER_CELLS);
    return SplRoomModel::getLayoutPosKeys(layoutKey);
}

// Columns follow on without gaps: if a column held 15 numbers, column 0 would run from 1 to 15 and
// column 1 from 16 to 30.
std::vector<std::vector<int>> SplRoomFourColumnModel::getNumberChartData(const platform::Value&) const {
    std::vector<std::vector<int>> chart(COLUMNS);
    for (int c = 0; c < COLUMNS; ++c)
        for (int n = 1; n <= NUMBERS_PER_COLUMN; ++n)
            chart[static_cast<std::size_t>(c)].push_back(c * NUMBERS_PER_COLUMN + n);
    return chart;
}

}  // namespace bingo
