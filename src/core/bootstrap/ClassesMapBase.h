#pragma once

#include "platform/mvc/Injector.h"

namespace core {

// The classes step of a bootstrap: class mappings. Each layer's subclass calls the base map first,
// then adds its own.
class ClassesMapBase {
public:
    virtual ~ClassesMapBase() = default;
    virtual void map(platform::mvc::Injector& target) { (void)target; }
};

}  // namespace core
