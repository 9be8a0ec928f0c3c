#pragma once

#include "core/mvc/BaseCommand.h"

namespace core {

// Binds (MAP) or unbinds (any other type) view classes to mediator classes inside the dispatch
// of the request.
class DynamicMediatorsMapCommand : public BaseCommand {
public:
    void execute() override;
};

}  // namespace core
