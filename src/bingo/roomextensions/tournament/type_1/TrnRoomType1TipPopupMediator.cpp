/*
 * Starts the load of the tips' art when the popup's mediator is registered, with the loading
 * animation shown until the load answers. The popup and the room may both be gone by then, so the
 * callback checks the popup and passes on whatever is left of the room.
 */
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1TipPopupMediator.h"

#include "bingo/events/BingoEvent.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1RoomModel.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1TipPopup.h"
#include "bingo/view/popups/PopupAssetLoad.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TrnRoomType1TipPopupMediator,
                     "com.torvik.bingo.roomextensions.tournament.type_1::TrnRoomType1TipPopupMediator")

namespace bingo {

void TrnRoomType1TipPopupMediator::onRegister() {
    BingoPopupMediator::onRegister();
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    // Weak pointers keep a slow load from holding a closed popup or a left room alive. The bus is
    // captured as a strong pointer, because the animation has to be removed in either case.
    std::weak_ptr<TrnRoomType1TipPopup> weak = std::dynamic_pointer_cast<TrnRoomType1TipPopup>(_popup);
    std::weak_ptr<TrnRoomType1RoomModel> room =
        std::dynamic_pointer_cast<TrnRoomType1RoomModel>(getInjectedInstance<RoomModel>());
    auto bus = eventDispatcher();
    PopupAssetLoad::byId(bus, TrnRoomType1TipPopup::ASSET_ID,
                         [weak, room, bus](platform::display::DisplayObjectPtr display) {
                             // This comes before the popup check; otherwise closing the popup
                             // during the load would leave the animation running.
                             bus->dispatchEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
                             if (auto live = weak.lock()) live->showArt(std::move(display), room.lock());
                         });
}

}  // namespace bingo
