/*
 * Looks up the player's collection for the popup's room and hands it over before the base class
 * fills the popup. The room's settings entry, found by its SFS id, supplies the id that the
 * collections are keyed by.
 */
#include "bingo/roomextensions/special/rm_17/SplRoom17CollectionMediator.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/roomextensions/special/rm_17/SplRoom17Collection.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom17CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_17::SplRoom17CollectionMediator")

namespace bingo {

void SplRoom17CollectionMediator::initView() {
    auto popup = std::dynamic_pointer_cast<SplRoom17Collection>(_popup);
    auto vo = popup ? popup->data() : nullptr;
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    const auto player = getInjectedInstance<BingoPlayer>();
    if (vo && vo->roomSfsId() && settings && player && player->collections()) {
        const auto roomId = settings->getRoomBySFSId(*vo->roomSfsId()).get("id").toString();
        popup->setRoomCollection(player->collections()->getRoomCollection(roomId));
    }
    // Runs last, and also when a lookup above had nothing to work with; the popup then has no
    // saved order.
    PopupCollectionMediator::initView();
}

}  // namespace bingo
