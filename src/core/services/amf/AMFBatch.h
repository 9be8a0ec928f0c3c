#pragma once

#include <cstdint>
#include <vector>

#include "core/services/amf/AMFServerCall.h"
#include "platform/value/Value.h"

namespace core {

// One sent batch of the batch caller: its calls and the envelope made for them.
struct AMFBatch {
    std::uint32_t id = 0;
    std::vector<AMFServerCall> calls;
    int retryCount = 0;
    double sentTime = 0;
    platform::Value request;
};

}  // namespace core
