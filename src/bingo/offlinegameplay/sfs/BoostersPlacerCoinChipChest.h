#pragma once

#include "bingo/offlinegameplay/sfs/BoostersPlacer.h"

namespace bingo {

// Chips, coins or a chest on one random available cell of each card.
class BoostersPlacerCoinChipChest : public BoostersPlacer {
public:
    using BoostersPlacer::BoostersPlacer;
    void start(int boosterId) override;
};

}  // namespace bingo
