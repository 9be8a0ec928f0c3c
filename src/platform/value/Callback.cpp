// Value.h first: it completes Value before the callback templates that use it.
#include "platform/value/Value.h"

namespace platform {

Value Callback::call(const std::vector<Value>& args) const {
    if (!body_) return Value();
    return body_(args);
}

Value Callback::arg(const std::vector<Value>& args, std::size_t i) {
    return i < args.size() ? args[i] : Value();
}

}  // namespace platform
