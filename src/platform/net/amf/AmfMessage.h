#pragma once

#include <string>

#include "platform/value/Value.h"

namespace platform::net {

// One message of a remoting packet: a call (target = method, response = "/N", body = the list
// of arguments) or a reply (target = "/N/onResult" or "/N/onStatus", response = "null").
struct AmfMessage {
    std::string target;
    std::string response;
    Value body;
};

}  // namespace platform::net
