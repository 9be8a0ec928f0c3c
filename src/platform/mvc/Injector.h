#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/mvc/ClassRef.h"
#include "platform/mvc/Injectable.h"

namespace platform::mvc {

// Hands out instances by type and optional name. A value mapping answers the given object, a
// singleton mapping one object made on first request, a class mapping a new object per request.
// Objects it makes are filled and post-constructed (Injectable) before they are handed out. A
// type that is not mapped answers null. The injector answers itself for Injector.
class Injector : public NativeObject, public std::enable_shared_from_this<Injector> {
public:
    // value must point at an object of exactly the mapped type (as mapValue<T> ensures).
    void mapValue(ClassRef type, std::shared_ptr<void> value, const std::string& name = "");
    // Maps what the value carries as the type (the Value itself for Value); false when the value
    // carries nothing of that type.
    bool mapValueFrom(ClassRef type, const Value& value, const std::string& name = "");
    void mapSingleton(ClassRef type, const std::string& name = "");
    void mapSingletonOf(ClassRef type, ClassRef implementation, const std::string& name = "");
    void mapClass(ClassRef type, ClassRef implementation, const std::string& name = "");
    bool unmap(ClassRef type, const std::string& name = "");
    bool hasMapping(ClassRef type, const std::string& name = "") const;
    // The instance as the mapped type, erased; null when unmapped or when the implementation is
    // not of the type.
    std::shared_ptr<void> getInstance(ClassRef type, const std::string& name = "");

    // A new object of the class, filled and post-constructed; null when it cannot be made.
    std::shared_ptr<NativeObject> instantiate(ClassRef type);
    void injectInto(Injectable& target);

    template <typename T>
    void mapValue(std::shared_ptr<T> value, const std::string& name = "") {
        mapValue(ClassRef::of<T>(), std::shared_ptr<void>(std::move(value)), name);
    }
    template <typename T>
    void mapSingleton(const std::string& name = "") {
        mapSingleton(ClassRef::of<T>(), name);
    }
    template <typename T, typename Impl>
    void mapSingletonOf(const std::string& name = "") {
        static_assert(std::is_base_of_v<T, Impl>);
        mapSingletonOf(ClassRef::of<T>(), ClassRef::of<Impl>(), name);
    }
    template <typename T, typename Impl = T>
    void mapClass(const std::string& name = "") {
        static_assert(std::is_base_of_v<T, Impl>);
        mapClass(ClassRef::of<T>(), ClassRef::of<Impl>(), name);
    }
    template <typename T>
    bool unmap(const std::string& name = "") {
        return unmap(ClassRef::of<T>(), name);
    }
    template <typename T>
    bool hasMapping(const std::string& name = "") const {
        return hasMapping(ClassRef::of<T>(), name);
    }
    template <typename T>
    std::shared_ptr<T> getInstance(const std::string& name = "") {
        return std::static_pointer_cast<T>(getInstance(ClassRef::of<T>(), name));
    }

private:
    enum class Kind { Value, Singleton, Class };
    struct Mapping {
        Kind kind;
        ClassRef type;
        ClassRef implementation;
        std::shared_ptr<void> instance;
    };
    using Key = std::pair<std::type_index, std::string>;

    void set(ClassRef type, const std::string& name, Mapping mapping);
    // Makes one object of the implementation, viewed as type; the object is filled and
    // post-constructed only after store has seen it, so that a request made while it
    // post-constructs finds it instead of building another.
    template <typename Store>
    std::shared_ptr<void> build(ClassRef type, ClassRef implementation, Store store);

    std::map<Key, Mapping> mappings_;
};

}  // namespace platform::mvc
