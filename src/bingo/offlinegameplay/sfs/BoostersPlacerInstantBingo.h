#pragma once

#include "bingo/offlinegameplay/sfs/BoostersPlacer.h"

namespace bingo {

// The instant bingo on one random available cell of each card; daubing it wins the card.
class BoostersPlacerInstantBingo : public BoostersPlacer {
public:
    using BoostersPlacer::BoostersPlacer;
    void start(int boosterId) override;
};

}  // namespace bingo
