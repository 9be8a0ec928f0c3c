#pragma once

#include "bingo/offlinegameplay/sfs/BoostersPlacer.h"

namespace bingo {

// Draw five: one number per column from the uncalled numbers (the column's letter when it has
// none left), daubable from now on as if called; one card-wide placement per card carrying the
// five values as "data".
class BoostersPlacerDraw5 : public BoostersPlacer {
public:
    using BoostersPlacer::BoostersPlacer;
    void start(int boosterId) override;
    void updateExtraData() override;

private:
    platform::Value _drawn;
};

}  // namespace bingo
