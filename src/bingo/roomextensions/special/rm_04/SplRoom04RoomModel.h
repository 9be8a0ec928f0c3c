#pragma once

#include "bingo/roomextensions/special/generic/SplRoomModel.h"

namespace bingo {

// The cracking-blocks room's model: a special room over 1-60, charted in four columns of fifteen.
class SplRoom04RoomModel : public SplRoomModel {
public:
    int getLayoutPosKeys(int layoutKey) const override;
    std::vector<std::vector<int>> getNumberChartData(const platform::Value& data = platform::Value()) const override;
};

}  // namespace bingo
