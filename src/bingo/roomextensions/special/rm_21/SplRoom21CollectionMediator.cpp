/*
 * Prepares the nut room's popup before it opens. The view object is filled first, then the popup
 * gets the room model, the player's collection and its level state, and init comes last.
 */
#include "bingo/roomextensions/special/rm_21/SplRoom21CollectionMediator.h"

#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/roomextensions/special/rm_21/SplRoom21Collection.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom21CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_21::SplRoom21CollectionMediator")

namespace bingo {

void SplRoom21CollectionMediator::initView() {
    auto popup = std::dynamic_pointer_cast<SplRoom21Collection>(_popup);
    auto vo = popup ? popup->data() : nullptr;
    // A popup of another class, or one without data, takes the base path.
    if (!vo) return PopupCollectionMediator::initView();
    fill(*vo);
    const auto player = getInjectedInstance<BingoPlayer>();
    auto collection =
        player && player->collections() ? player->collections()->getRoomCollection(vo->roomId()) : nullptr;
    popup->setRoomModel(getInjectedInstance<RoomModel>());
    popup->setRoomCollection(collection);
    // Without a collection the popup still opens, with the level state it already has.
    if (collection) popup->resetData(collection->mastLevel(), collection->resetLevel(), collection->isReset());
    popup->init(vo);
}

}  // namespace bingo
