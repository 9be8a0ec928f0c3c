#pragma once

#include "platform/mvc/Injector.h"

namespace core {

// The models step of a bootstrap: model singletons. Each layer's subclass calls the base map first,
// then adds its own.
class ModelsMapBase {
public:
    virtual ~ModelsMapBase() = default;
    virtual void map(platform::mvc::Injector& target) { (void)target; }
};

}  // namespace core
