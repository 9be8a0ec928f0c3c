#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "platform/mvc/ClassInfo.h"
#include "platform/mvc/ClassRef.h"

namespace platform::mvc {

// Every class the framework has been shown, by C++ type, and the registered ones by qualified
// name. Only registered names can be looked up, so the registry is also the allow-list for class
// names that arrive in documents.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    // Registers T under its qualified name. A name already taken by another class is refused
    // (null result); registering T again under a new name keeps the first.
    template <typename T>
    ClassRef add(const std::string& qualifiedName);
    // The class registered under the name, or null.
    ClassRef find(std::string_view qualifiedName) const;

    template <typename T>
    ClassRef of();
    // The class of the given dynamic type when the registry has seen it, else null.
    ClassRef ofType(std::type_index type) const;
    // The registered name of a type, else its C++ name.
    std::string nameOf(const std::type_info& type) const;

    static std::string demangle(const std::type_info& type);

private:
    ClassRegistry() = default;
    ClassInfo& ensure(ClassInfo&& described);
    ClassRef addName(ClassInfo& info, const std::string& qualifiedName);

    std::unordered_map<std::type_index, std::unique_ptr<ClassInfo>> byType_;
    std::unordered_map<std::string, ClassInfo*> byName_;
    std::unordered_set<std::type_index> named_;
};

template <typename T>
ClassRef ClassRegistry::of() {
    auto it = byType_.find(std::type_index(typeid(T)));
    if (it != byType_.end()) return ClassRef(it->second.get());
    return ClassRef(&ensure(ClassInfo::describe<T>(demangle(typeid(T)))));
}

template <typename T>
ClassRef ClassRegistry::add(const std::string& qualifiedName) {
    of<T>();
    return addName(*byType_.at(std::type_index(typeid(T))), qualifiedName);
}

template <typename T>
ClassRef ClassRef::of() {
    return ClassRegistry::instance().of<T>();
}

}  // namespace platform::mvc
