#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/events/Event.h"
#include "platform/value/NativeObject.h"
#include "platform/value/Value.h"

namespace platform::mvc {

// What the framework knows of a class at run time: its name, how to make one, and how to view an
// object or a value as one. A class the injector or a map builds must derive from NativeObject and
// be default-constructible.
struct ClassInfo {
    std::string name;
    std::type_index type;
    // Empty for classes that cannot be made without arguments.
    std::function<std::shared_ptr<NativeObject>()> create;
    // The object as this class (a pointer of exactly this type, erased), or null.
    std::function<std::shared_ptr<void>(const std::shared_ptr<NativeObject>&)> fromNative;
    // The reverse of fromNative: an erased pointer of exactly this class as a native object.
    std::function<std::shared_ptr<NativeObject>(const std::shared_ptr<void>&)> toNative;
    // A value as this class: a carried native object of it, or the value itself for Value.
    std::function<std::shared_ptr<void>(const Value&)> fromValue;
    // Whether an event is of this class or of one derived from it.
    std::function<bool(const events::Event&)> isEvent;

    template <typename T>
    static ClassInfo describe(std::string name);
};

template <typename T>
ClassInfo ClassInfo::describe(std::string name) {
    ClassInfo info{std::move(name), std::type_index(typeid(T)), {}, {}, {}, {}, {}};
    if constexpr (std::is_base_of_v<NativeObject, T>) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.create = [] { return std::shared_ptr<NativeObject>(std::make_shared<T>()); };
        }
        info.fromNative = [](const std::shared_ptr<NativeObject>& object) -> std::shared_ptr<void> {
            return std::dynamic_pointer_cast<T>(object);
        };
        info.toNative = [](const std::shared_ptr<void>& object) -> std::shared_ptr<NativeObject> {
            return std::static_pointer_cast<T>(object);
        };
        info.fromValue = [](const Value& value) -> std::shared_ptr<void> { return value.native<T>(); };
    } else if constexpr (std::is_same_v<T, Value>) {
        info.fromValue = [](const Value& value) -> std::shared_ptr<void> { return std::make_shared<Value>(value); };
    }
    if constexpr (std::is_base_of_v<events::Event, T>) {
        info.isEvent = [](const events::Event& event) { return dynamic_cast<const T*>(&event) != nullptr; };
    }
    return info;
}

}  // namespace platform::mvc
