#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/value/Value.h"

namespace platform::device {

// A notice of one of the device's extensions, with what it carries.
class DeviceNotice : public events::Event {
public:
    DeviceNotice(std::string type, Value data = Value(nullptr)) : Event(std::move(type)), data(std::move(data)) {}

    Value data;
};

}  // namespace platform::device
