#pragma once

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Loads the tips' art behind the loading animation and hands it to the popup with the room.
class TrnRoomType1TipPopupMediator : public BingoPopupMediator {
public:
    void onRegister() override;
};

}  // namespace bingo
