#pragma once

#include "bingo/offlinegameplay/sfs/BoostersPlacer.h"

namespace bingo {

// One (single) or two (double) random available cells of each card, marked at once. A
// first-session player's free cells avoid the pattern the calling order aims at.
class BoostersPlacerFreeCells : public BoostersPlacer {
public:
    using BoostersPlacer::BoostersPlacer;
    void start(int boosterId) override;
};

}  // namespace bingo
