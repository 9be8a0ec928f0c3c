#pragma once

#include "core/mvc/BaseCommand.h"

namespace core {

// Answers GetInjectorEvent: calls its callback with the injector when it takes exactly one
// argument, and ends at once.
class GetInjectorCommand : public BaseCommand {
public:
    void execute() override;
};

}  // namespace core
