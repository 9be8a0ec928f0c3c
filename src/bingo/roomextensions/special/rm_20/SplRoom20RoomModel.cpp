#include "bingo/roomextensions/special/rm_20/SplRoom20RoomModel.h"

#include "bingo/core/layout/UILayoutKeys.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom20RoomModel, "com.torvik.bingo.roomextensions.special.rm_20::SplRoom20RoomModel")

namespace bingo {

int SplRoom20RoomModel::getLayoutPosKeys(int layoutKey) const {
    if (layoutKey == static_cast<int>(UILayoutKeys::GAME_NUMBER_CHART))
        return static_cast<int>(UILayoutKeys::SPL_2014_XMAS_NUMBER_CELLS);
    return SplRoomModel::getLayoutPosKeys(layoutKey);
}

std::vector<std::vector<int>> SplRoom20RoomModel::getNumberChartData(const platform::Value&) const {
    std::vector<std::vector<int>> chart(4);
    for (int c = 0; c < 4; ++c)
        for (int n = 1; n <= 15; ++n)
            chart[static_cast<std::size_t>(c)].push_back(c * 15 + n);
    return chart;
}

}  // namespace bingo
