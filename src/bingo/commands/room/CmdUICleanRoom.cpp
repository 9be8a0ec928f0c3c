/*
 * Dismantles the open room while its view and model can still be looked up, and unmaps those two
 * last. Everything between the opening and the closing events needs injector, view and model
 * together; if one is missing, that whole part is skipped.
 */
#include "bingo/commands/room/CmdUICleanRoom.h"

#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/room/MediatorsListRoomView.h"
#include "bingo/view/room/RoomView.h"
#include "core/events/mvc/DynamicMediatorsMapEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdUICleanRoom, "com.torvik.bingo.commands.room::CmdUICleanRoom")

namespace bingo {

void CmdUICleanRoom::execute() {
    dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::REMOVE_GAMESCREEN));
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::REMOVE_HUD));
    auto injector = this->injector();
    auto view = getInjectedInstance<RoomView>();
    auto model = getInjectedInstance<RoomModel>();
    if (injector && view && model) {
        view->cleanUp();
        dispatch(std::make_shared<core::DynamicMediatorsMapEvent>(core::DynamicMediatorsMapEvent::UNMAP,
                                                                  MediatorsListRoomView().getList()));
        model->unMapModels(*injector);
        model->cleanUp();
        injector->unmap<RoomModel>();
        injector->unmap<RoomView>();
    }
    // Sent outside the condition because CmdUIEnterRoom goes on only after this event; without it,
    // an entry from the lobby would wait for its timeout.
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::CLEAN_ROOM_COMPLETE));
    BingoCommand::execute();
}

}  // namespace bingo
