#pragma once

#include "platform/mvc/MediatorMap.h"

namespace core {

// The mediators step of a bootstrap: view-to-mediator bindings. Each layer's subclass calls the
// base map first, then adds its own.
class MediatorsMapBase {
public:
    virtual ~MediatorsMapBase() = default;
    virtual void map(platform::mvc::MediatorMap& target) { (void)target; }
};

}  // namespace core
