#pragma once

#include <string>

#include "platform/value/Value.h"

namespace platform::net {

// One header of a remoting packet.
struct AmfHeader {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};

}  // namespace platform::net
