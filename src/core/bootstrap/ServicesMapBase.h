#pragma once

#include "platform/mvc/Injector.h"

namespace core {

// The services step of a bootstrap: service singletons. Each layer's subclass calls the base map
// first, then adds its own.
class ServicesMapBase {
public:
    virtual ~ServicesMapBase() = default;
    virtual void map(platform::mvc::Injector& target) { (void)target; }
};

}  // namespace core
