#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace platform::mvc {

// The value of type T a context shares, made and mapped on first use when no one mapped it (the
// root maps its own into every context it starts); without an injector, a value of its own.
template <typename T>
std::shared_ptr<T> sharedValue(const std::shared_ptr<Injector>& injector) {
    if (!injector) return std::make_shared<T>();
    if (!injector->hasMapping<T>()) injector->mapValue<T>(std::make_shared<T>());
    return injector->getInstance<T>();
}

}  // namespace platform::mvc
