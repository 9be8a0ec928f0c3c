#include "platform/value/Value.h"  // first: Callback.h needs Value complete under clang

namespace platform {

Value Callback::call(const std::vector<Value>& args) const {
    if (!body_) return Value();
    return body_(args);
}

Value Callback::arg(const std::vector<Value>& args, std::size_t i) {
    return i < args.size() ? args[i] : Value();
}

}  // namespace platform
