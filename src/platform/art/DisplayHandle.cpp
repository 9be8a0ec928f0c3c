/*
 * Boxes a display object as a native Value and takes it out again; a null object becomes a null
 * Value, not an empty handle.
 */
#include "platform/art/DisplayHandle.h"

namespace platform::art {

Value DisplayHandle::wrap(display::DisplayObjectPtr object) {
    if (!object) return Value(nullptr);
    return Value::native(std::make_shared<DisplayHandle>(std::move(object)));
}

display::DisplayObjectPtr DisplayHandle::unwrap(const Value& value) {
    auto handle = value.native<DisplayHandle>();
    return handle ? handle->object() : nullptr;
}

}  // namespace platform::art
