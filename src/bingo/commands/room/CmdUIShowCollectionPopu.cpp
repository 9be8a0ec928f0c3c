/*
 * Looks up the popup class through RoomClasses and sends it on in a popup request. Without an open
 * room or a usable class nothing is queued, and the lookup has logged the reason; the command
 * still completes.
 */
#include "bingo/commands/room/CmdUIShowCollectionPopu.h"

#include "bingo/commands/room/RoomClasses.h"
#include "bingo/models/room/RoomModel.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdUIShowCollectionPopu, "com.torvik.bingo.commands.room::CmdUIShowCollectionPopu")

namespace bingo {

void CmdUIShowCollectionPopu::execute() {
    const auto model = getInjectedInstance<RoomModel>();
    auto popupClass = RoomClasses::popupClassOf(model, RoomModel::CLASS_POPUP_COLLECTION);
    if (popupClass) {
        auto* request = dynamic_cast<core::GameEvent*>(event.get());
        // Event data that is not a PopupDataVO becomes null, and the popup is requested all the
        // same.
        auto data = request ? std::dynamic_pointer_cast<core::PopupDataVO>(request->eventData()) : nullptr;
        dispatch(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(std::move(popupClass), std::move(data))));
    }
    BingoCommand::execute();
}

}  // namespace bingo
