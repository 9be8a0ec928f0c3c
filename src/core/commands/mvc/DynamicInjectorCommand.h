#pragma once

#include "core/mvc/BaseCommand.h"

namespace core {

// Changes an unnamed injector mapping inside the dispatch of the request.
class DynamicInjectorCommand : public BaseCommand {
public:
    void execute() override;
};

}  // namespace core
