#pragma once

#include <memory>

#include "bingo/view/popups/BingoPopup.h"

namespace bingo {

class TrnRoomType1RoomModel;

// The tournament's tips: the five point slabs with their rewards and how a round scores points.
class TrnRoomType1TipPopup : public BingoPopup {
public:
    static constexpr const char* ASSET_ID = "132";

    void showArt(platform::display::DisplayObjectPtr display, const std::shared_ptr<TrnRoomType1RoomModel>& room);
};

}  // namespace bingo
