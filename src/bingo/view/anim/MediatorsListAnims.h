#pragma once

#include "bingo/core/view/BingoViewMediaorsList.h"

namespace bingo {

// The animations that load their art by asset id, with their mediators.
class MediatorsListAnims : public BingoViewMediaorsList {
public:
    core::ViewMediatorPairs getList(core::ViewMediatorPairs list = {}) override;
};

}  // namespace bingo
