#pragma once

#include "core/mvc/BaseCommand.h"

namespace core {

// Binds or unbinds an event type to a command class inside the dispatch of the request.
class DynamicCommandMapCommand : public BaseCommand {
public:
    void execute() override;
};

}  // namespace core
