#pragma once

#include <memory>

#include "core/events/popup/PopupCreateEvent.h"
#include "core/mvc/BaseCommand.h"
#include "core/ns/nsVOSetter.h"

namespace core {

// Builds the asked-for popup, gives it its data and hands it to the popup controller.
class CommandPopupCreate : public BaseCommand, nsVOSetter::Open {
public:
    void execute() override;
};

}  // namespace core
