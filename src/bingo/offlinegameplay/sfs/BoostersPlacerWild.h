#pragma once

#include "bingo/offlinegameplay/sfs/BoostersPlacer.h"

namespace bingo {

// The wild acts on the whole card: one card-wide placement per card.
class BoostersPlacerWild : public BoostersPlacer {
public:
    using BoostersPlacer::BoostersPlacer;
    void start(int boosterId) override;
};

}  // namespace bingo
