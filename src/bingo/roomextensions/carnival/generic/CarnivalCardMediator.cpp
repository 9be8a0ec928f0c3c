/*
 * Runs the standard daub with its server call switched off, then reports the cell to the carnival
 * room and plays the experience animation.
 */
#include "bingo/roomextensions/carnival/generic/CarnivalCardMediator.h"

#include <cmath>

#include "bingo/roomextensions/carnival/generic/CarnivalRoomModel.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CarnivalCardMediator,
                     "com.torvik.bingo.roomextensions.carnival.generic::CarnivalCardMediator")

namespace bingo {

void CarnivalCardMediator::makeDaubCall(const std::shared_ptr<VONumberDaub>& vo) {
    if (!vo || !_cardView) return;
    // Must precede the base call, which receives this same object.
    vo->setMakeSFSCall(false);
    CardMediator::makeDaubCall(vo);
    auto room = std::dynamic_pointer_cast<CarnivalRoomModel>(getInjectedInstance<RoomModel>());
    if (!room) return;
    room->daub(_cardView->id(), vo->cellId());
    // Fractions are dropped for display: 2.9 per daub shows as 2.
    _cardView->playXPAnim(vo->colIndex(), vo->rowIndex(), static_cast<int>(std::floor(room->perDaubXP())));
}

}  // namespace bingo
