#pragma once

#include "core/bootstrap/ViewMediatorsList.h"

namespace bingo {

// The mediators of the base, generic and consent popups.
class MediatorsListBasePopups : public core::ViewMediatorsList {
public:
    core::ViewMediatorPairs getList(core::ViewMediatorPairs list = {}) override;
};

}  // namespace bingo
