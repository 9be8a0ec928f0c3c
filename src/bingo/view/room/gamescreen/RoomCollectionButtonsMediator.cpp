/*
 * Sets up the round's buttons from the room model once the view is registered: the patterns and
 * click handling first, then the state of the collection button.
 */
#include "bingo/view/room/gamescreen/RoomCollectionButtonsMediator.h"

#include "bingo/models/room/RoomModel.h"
#include "core/utils/UIUtils.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::RoomCollectionButtonsMediator,
                     "com.torvik.bingo.view.room.gamescreen::RoomCollectionButtonsMediator")

namespace bingo {

void RoomCollectionButtonsMediator::onRegister() {
    GameScreenComponentMediator::onRegister();
    _buttons = std::dynamic_pointer_cast<RoomCollectionButtonsView>(_view);
    auto room = getInjectedInstance<RoomModel>();
    if (!_buttons || !room) return;
    // A room without patterns passes an empty list, because createPatterns() must still run to
    // connect the buttons.
    _buttons->createPatterns(room->patterns() ? room->patterns()->cellsList() : std::vector<std::vector<int>>{}, room);
    // Only the exact text "1" enables the button; a missing entry leaves it disabled.
    const bool collection = room->xmlData().get("show_coll_popup").toString() == "1";
    core::UIUtils::enableDisplay(_buttons->collectionBtn(), collection);
}

void RoomCollectionButtonsMediator::cleanUp() {
    _buttons.reset();
    GameScreenComponentMediator::cleanUp();
}

}  // namespace bingo
