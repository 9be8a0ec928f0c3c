/*
 * Chooses a placer by booster id, runs it and keeps it, because both the placements and the extra
 * records are read from it afterwards, so place() has to come before extraData().
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSBoostersPlace.h"

#include "bingo/offlinegameplay/sfs/BoostersPlacerCoinChipChest.h"
#include "bingo/offlinegameplay/sfs/BoostersPlacerDraw5.h"
#include "bingo/offlinegameplay/sfs/BoostersPlacerFreeCells.h"
#include "bingo/offlinegameplay/sfs/BoostersPlacerInstantBingo.h"
#include "bingo/offlinegameplay/sfs/BoostersPlacerWild.h"
#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo {

std::unique_ptr<BoostersPlacer> OfflineSFSBoostersPlace::getPlacerType(int boosterId) {
    switch (boosterId) {
        case PowerupTypes::BSTR_CHIPS:
        case PowerupTypes::BSTR_COINS:
        case PowerupTypes::BSTR_CHEST:
            return std::make_unique<BoostersPlacerCoinChipChest>(_host, _game);
        case PowerupTypes::BSTR_FCLL1:
        case PowerupTypes::BSTR_FCLL2:
            return std::make_unique<BoostersPlacerFreeCells>(_host, _game);
        case PowerupTypes::BSTR_WILDD:
            return std::make_unique<BoostersPlacerWild>(_host, _game);
        case PowerupTypes::BSTR_DFIVE:
            return std::make_unique<BoostersPlacerDraw5>(_host, _game);
        case PowerupTypes::BSTR_INSTB:
            return std::make_unique<BoostersPlacerInstantBingo>(_host, _game);
        // An id without a case of its own gets the base placer, so place() has an object to run
        // and to read for it too.
        default:
            return std::make_unique<BoostersPlacer>(_host, _game);
    }
}

const BoostersPlacer::PerCard& OfflineSFSBoostersPlace::place(int boosterId) {
    // This destroys the placer of the previous call, so a list obtained from that call must not be
    // used any longer.
    _placer = getPlacerType(boosterId);
    _placer->start(boosterId);
    _placer->updateExtraData();
    return _placer->placements();
}

}  // namespace bingo
