/*
 * Keeps a single record per C++ type and hands out pointers to it as ClassRef handles. A type
 * enters through ensure under its demangled name; addName may later replace that with a qualified
 * name, which find can then look up. The records live behind unique_ptr, so growth of the map does
 * not move them, and handles stay valid and comparable by address.
 */
#include "platform/mvc/ClassRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace platform::mvc {

const std::string& ClassRef::name() const {
    static const std::string none;
    return info_ ? info_->name : none;
}

std::string ClassRef::shortName() const {
    const std::string& full = name();
    auto pos = full.rfind("::");
    // For "a.b::C" rfind gives 3, and substr(5) yields "C".
    return pos == std::string::npos ? full : full.substr(pos + 2);
}

std::type_index ClassRef::type() const {
    return info_ ? info_->type : std::type_index(typeid(void));
}

std::shared_ptr<NativeObject> ClassRef::create() const {
    return canCreate() ? info_->create() : nullptr;
}

ClassRegistry& ClassRegistry::instance() {
    // Built on the first call, so registrations run by static initialisers in other files find it
    // ready whatever their order.
    static ClassRegistry registry;
    return registry;
}

ClassInfo& ClassRegistry::ensure(ClassInfo&& described) {
    auto& slot = byType_[described.type];
    if (!slot) slot = std::make_unique<ClassInfo>(std::move(described));
    return *slot;
}

ClassRef ClassRegistry::addName(ClassInfo& info, const std::string& qualifiedName) {
    // The first name wins: a class already named gets its handle back even when the new name
    // differs or is taken.
    if (named_.count(info.type)) return ClassRef(&info);
    if (byName_.count(qualifiedName)) return ClassRef();
    info.name = qualifiedName;
    named_.insert(info.type);
    byName_[qualifiedName] = &info;
    return ClassRef(&info);
}

ClassRef ClassRegistry::find(std::string_view qualifiedName) const {
    auto it = byName_.find(std::string(qualifiedName));
    return it == byName_.end() ? ClassRef() : ClassRef(it->second);
}

ClassRef ClassRegistry::ofType(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? ClassRef() : ClassRef(it->second.get());
}

std::string ClassRegistry::nameOf(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? demangle(type) : it->second->name;
}

std::string ClassRegistry::demangle(const std::type_info& type) {
    int status = 0;
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : type.name();
    // __cxa_demangle allocates text with malloc; it is null on failure, which free accepts.
    std::free(text);
    return name;
}

}  // namespace platform::mvc
