#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/value/NativeObject.h"
#include "platform/value/Value.h"

namespace platform::art {

// Carries a display object inside an untyped Value (loader results, callback arguments).
class DisplayHandle : public NativeObject {
public:
    explicit DisplayHandle(display::DisplayObjectPtr object) : object_(std::move(object)) {}

    const display::DisplayObjectPtr& object() const { return object_; }

    static Value wrap(display::DisplayObjectPtr object);
    // The display object the value carries, or null.
    static display::DisplayObjectPtr unwrap(const Value& value);
    template <typename T>
    static std::shared_ptr<T> unwrapAs(const Value& value) {
        return std::dynamic_pointer_cast<T>(unwrap(value));
    }

private:
    display::DisplayObjectPtr object_;
};

}  // namespace platform::art
