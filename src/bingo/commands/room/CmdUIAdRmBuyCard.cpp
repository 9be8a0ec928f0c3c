/*
 * Chooses by event type between adding and removing the buy-card screen, and does nothing without
 * a room view.
 */
#include "bingo/commands/room/CmdUIAdRmBuyCard.h"

#include "bingo/events/BingoRoomEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdUIAdRmBuyCard, "com.torvik.bingo.commands.room::CmdUIAdRmBuyCard")

namespace bingo {

void CmdUIAdRmBuyCard::run() {
    if (!_view || !event) return;
    if (event->type() == BingoRoomEvent::ADD_BUY_CARD) {
        // If no view can be made, the setter is not called and the present screen stays.
        if (auto view = makeView(RoomModel::CLASS_BUY_CARD)) _view->setBuyCardView(nsViewSetterKey(), view);
    } else if (event->type() == BingoRoomEvent::REMOVE_BUY_CARD) {
        _view->setBuyCardView(nsViewSetterKey());
    }
}

}  // namespace bingo
