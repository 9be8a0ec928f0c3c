#pragma once

#include "core/bootstrap/ViewMediatorPair.h"

namespace core {

// A table of [view class, mediator class] pairs. Each subclass calls the base, appends its own
// pairs (or passes the list through other tables) and returns the list.
class ViewMediatorsList {
public:
    virtual ~ViewMediatorsList() = default;
    virtual ViewMediatorPairs getList(ViewMediatorPairs list = {}) { return list; }
};

}  // namespace core
