/*
 * Prepares the per-card lists, then places the booster on one cell.
 */
#include "bingo/offlinegameplay/sfs/BoostersPlacerInstantBingo.h"

namespace bingo {

void BoostersPlacerInstantBingo::start(int boosterId) {
    BoostersPlacer::start(boosterId);
    placeOnOneCell();
}

}  // namespace bingo
