#pragma once

#include "core/bootstrap/ViewMediatorsList.h"

namespace bingo {

// The view-mediator pairs of the carnival screen's components and its entry panel.
class MediatorsListCarnivalComponents : public core::ViewMediatorsList {
public:
    core::ViewMediatorPairs getList(core::ViewMediatorPairs list = {}) override;
};

}  // namespace bingo
