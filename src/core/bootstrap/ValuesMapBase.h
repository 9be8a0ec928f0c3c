#pragma once

#include "platform/mvc/Injector.h"

namespace core {

// The values step of a bootstrap: ready-made objects mapped as injector values. Each layer's
// subclass calls the base map first, then adds its own.
class ValuesMapBase {
public:
    virtual ~ValuesMapBase() = default;
    virtual void map(platform::mvc::Injector& target) { (void)target; }
};

}  // namespace core
