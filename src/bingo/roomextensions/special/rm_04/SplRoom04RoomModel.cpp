#include "bingo/roomextensions/special/rm_04/SplRoom04RoomModel.h"

#include "bingo/core/layout/UILayoutKeys.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/CrackRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom04RoomModel, "com.torvik.bingo.roomextensions.special.rm_04::SplRoom04RoomModel")

namespace bingo {

int SplRoom04RoomModel::getLayoutPosKeys(int layoutKey) const {
    if (layoutKey == static_cast<int>(UILayoutKeys::GAME_NUMBER_CHART))
        return static_cast<int>(UILayoutKeys::SPL_2014_XMAS_NUMBER_CELLS);
    return SplRoomModel::getLayoutPosKeys(layoutKey);
}

std::vector<std::vector<int>> SplRoom04RoomModel::getNumberChartData(const platform::Value&) const {
    std::vector<std::vector<int>> chart(CrackRoomRules::COLUMNS);
    for (int c = 0; c < CrackRoomRules::COLUMNS; ++c)
        for (int n = 1; n <= 15; ++n)
            chart[static_cast<std::size_t>(c)].push_back(c * 15 + n);
    return chart;
}

}  // namespace bingo
