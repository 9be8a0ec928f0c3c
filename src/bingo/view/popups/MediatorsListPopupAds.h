#pragma once

#include "bingo/core/view/BingoViewMediaorsList.h"

namespace bingo {

// The advert offer popups; the first offer is served by the shared advert mediator.
class MediatorsListPopupAds : public BingoViewMediaorsList {
public:
    core::ViewMediatorPairs getList(core::ViewMediatorPairs list = {}) override;
};

}  // namespace bingo
