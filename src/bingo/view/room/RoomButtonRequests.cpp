/*
 * Builds the events behind three room buttons without dispatching them, leaving that to the
 * caller.
 */
#include "bingo/view/room/RoomButtonRequests.h"

#include "bingo/events/BingoUIEvent.h"
#include "bingo/view/popups/PopupByName.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "bingo/vo/popups/PopupVOPattern.h"

namespace bingo {

std::shared_ptr<core::GameEvent> RoomButtonRequests::collection(const std::string& roomSfsId) {
    return std::make_shared<BingoUIEvent>(BingoUIEvent::SHOW_POPUP_COLLECTION,
                                          std::make_shared<PopupVOCollection>(roomSfsId));
}

// The popup is named by a string, so renaming its registered class means changing the name here
// too.
std::shared_ptr<core::GameEvent> RoomButtonRequests::patterns() {
    return PopupByName::request("com.torvik.bingo.view.popups::PopupPattern", std::make_shared<PopupVOPattern>());
}

// The room id travels as the popup's plain data value, while collection wraps it in its own type.
std::shared_ptr<core::GameEvent> RoomButtonRequests::howToPlay(const std::string& roomSfsId) {
    return PopupByName::request("com.torvik.bingo.view.popups::PopupHowToPlay",
                                std::make_shared<core::PopupDataVO>(platform::Value(roomSfsId)));
}

}  // namespace bingo
