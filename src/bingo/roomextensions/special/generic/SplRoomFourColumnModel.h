#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The model of the special rooms played over 1-60: the number chart has four columns of fifteen
// (1-15 ... 46-60) and stands where the layout places a four-column chart.
class SplRoomFourColumnModel : public SplRoomModel {
public:
    static constexpr int COLUMNS = 4;
    static constexpr int NUMBERS_PER_COLUMN = 15;

    int getLayoutPosKeys(int layoutKey) const override;
    std::vector<std::vector<int>> getNumberChartData(const platform::Value& data = platform::Value()) const override;
};

}  // namespace bingo
