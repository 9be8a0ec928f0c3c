/*
 * Prepares the per-card lists, then places the booster on one cell.
 */
#include "bingo/offlinegameplay/sfs/BoostersPlacerCoinChipChest.h"

namespace bingo {

void BoostersPlacerCoinChipChest::start(int boosterId) {
    BoostersPlacer::start(boosterId);
    placeOnOneCell();
}

}  // namespace bingo
