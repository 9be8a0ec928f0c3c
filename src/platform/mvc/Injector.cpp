/*
 * Resolves a pair of type and name to an object through mappings_. getInstance returns a stored
 * value or hands over to build, which creates the implementation, converts it to the mapped type,
 * offers it to the store callback and then injects it. Injection usually calls getInstance again
 * for the object's own needs, so resolution is recursive and mappings_ may change while it runs.
 */
#include "platform/mvc/Injector.h"

namespace platform::mvc {

namespace {

bool isInjector(ClassRef type) {
    return type.type() == std::type_index(typeid(Injector));
}

}  // namespace

void Injector::set(ClassRef type, const std::string& name, Mapping mapping) {
    if (!type) return;
    // Mapping the same type and name again replaces the entry, including a singleton already made;
    // the next request then builds a new one.
    mappings_.insert_or_assign(Key(type.type(), name), std::move(mapping));
}

void Injector::mapValue(ClassRef type, std::shared_ptr<void> value, const std::string& name) {
    set(type, name, Mapping{Kind::Value, type, type, std::move(value)});
}

bool Injector::mapValueFrom(ClassRef type, const Value& value, const std::string& name) {
    // fromValue is empty for classes that are neither native objects nor Value itself.
    if (!type || !type.info()->fromValue) return false;
    auto instance = type.info()->fromValue(value);
    if (!instance) return false;
    mapValue(type, std::move(instance), name);
    return true;
}

void Injector::mapSingleton(ClassRef type, const std::string& name) {
    mapSingletonOf(type, type, name);
}

void Injector::mapSingletonOf(ClassRef type, ClassRef implementation, const std::string& name) {
    set(type, name, Mapping{Kind::Singleton, type, implementation, nullptr});
}

void Injector::mapClass(ClassRef type, ClassRef implementation, const std::string& name) {
    set(type, name, Mapping{Kind::Class, type, implementation, nullptr});
}

bool Injector::unmap(ClassRef type, const std::string& name) {
    return type && mappings_.erase(Key(type.type(), name)) > 0;
}

bool Injector::hasMapping(ClassRef type, const std::string& name) const {
    if (!type) return false;
    // Just the unnamed injector is built in; a named one needs a mapping of its own.
    if (isInjector(type) && name.empty()) return true;
    return mappings_.count(Key(type.type(), name)) > 0;
}

template <typename Store>
std::shared_ptr<void> Injector::build(ClassRef type, ClassRef implementation, Store store) {
    auto object = implementation.create();
    if (!object || !type.info()->fromNative) return nullptr;
    // The erased pointer must point at exactly the mapped type, since getInstance<T> casts it back
    // without a check. Null here means the implementation is not of that type.
    auto instance = type.info()->fromNative(object);
    if (!instance) return nullptr;
    // Storing before injecting lets singletons refer to each other: if A needs B and B needs A, B
    // receives the stored A, whose injection is still under way.
    store(instance);
    if (auto* injectable = dynamic_cast<Injectable*>(object.get())) injectInto(*injectable);
    return instance;
}

std::shared_ptr<void> Injector::getInstance(ClassRef type, const std::string& name) {
    if (!type) return nullptr;
    auto it = mappings_.find(Key(type.type(), name));
    if (it == mappings_.end()) {
        // An explicit unnamed mapping for Injector takes precedence, as the table is searched
        // first. shared_from_this requires the injector to be owned by a shared_ptr.
        if (isInjector(type) && name.empty()) return shared_from_this();
        return nullptr;
    }
    Mapping& mapping = it->second;
    switch (mapping.kind) {
        case Kind::Value:
            return mapping.instance;
        case Kind::Singleton: {
            if (mapping.instance) return mapping.instance;
            // Copied because the entry, and the iterator with it, may be gone by the time the key
            // is looked up again.
            const Key key = it->first;
            return build(mapping.type, mapping.implementation, [this, &key](const std::shared_ptr<void>& made) {
                // Post-construct steps may change the mappings: look the slot up again.
                auto slot = mappings_.find(key);
                if (slot != mappings_.end() && slot->second.kind == Kind::Singleton) slot->second.instance = made;
            });
        }
        case Kind::Class:
            return build(mapping.type, mapping.implementation, [](const std::shared_ptr<void>&) {});
    }
    return nullptr;
}

std::shared_ptr<NativeObject> Injector::instantiate(ClassRef type) {
    auto object = type.create();
    // A failed create gives a null pointer, which dynamic_cast passes through as null. Mappings
    // for the type itself are not consulted here.
    if (auto* injectable = dynamic_cast<Injectable*>(object.get())) injectInto(*injectable);
    return object;
}

void Injector::injectInto(Injectable& target) {
    target.injectFields(*this);
    target.injectionComplete();
}

}  // namespace platform::mvc
