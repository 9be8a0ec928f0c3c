#pragma once

#include "platform/mvc/CommandMap.h"

namespace core {

// The commands step of a bootstrap: event-type-to-command bindings. Each layer's subclass calls the
// base map first, then adds its own.
class CommandsMapBase {
public:
    virtual ~CommandsMapBase() = default;
    virtual void map(platform::mvc::CommandMap& target) { (void)target; }
};

}  // namespace core
