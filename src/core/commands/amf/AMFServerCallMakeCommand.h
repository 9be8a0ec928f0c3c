#pragma once

#include "core/mvc/BaseCommand.h"
#include "core/ns/nsTorvikAmf.h"

namespace core {

// Runs for AMFServerCallEvent.MAKE: queues the asked-for call on the batch caller.
class AMFServerCallMakeCommand : public BaseCommand, protected nsTorvikAmf::Open {
public:
    void execute() override;
};

}  // namespace core
