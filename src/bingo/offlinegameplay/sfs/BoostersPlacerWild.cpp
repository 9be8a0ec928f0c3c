/*
 * Prepares the per-card lists, then adds one card-wide placement each.
 */
#include "bingo/offlinegameplay/sfs/BoostersPlacerWild.h"

namespace bingo {

void BoostersPlacerWild::start(int boosterId) {
    BoostersPlacer::start(boosterId);
    placeCardWide();
}

}  // namespace bingo
