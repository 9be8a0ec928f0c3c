#pragma once

#include "bingo/events/BingoRoomEvent.h"

namespace bingo {

// Between a card view and its mediator: a cell tap, a draw-five mark, the bingo button.
class BingoCardEvent : public BingoRoomEvent {
public:
    static constexpr const char* CELL_DAUB = "BingoCardEvent.cellDaub";
    static constexpr const char* DRAW_5_CELL_DAUB = "BingoCardEvent.darw5CellDaub";
    static constexpr const char* BINGO_CALL = "BingoCardEvent.bingoCall";

    using BingoRoomEvent::BingoRoomEvent;
};

}  // namespace bingo
