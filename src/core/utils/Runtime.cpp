/*
 * Gives readable class names for values and C++ types, and hands out process-wide ids. A value's
 * kind picks a fixed name, except that an object with a class alias goes by that alias and a
 * native object by its demangled C++ type.
 */
#include "core/utils/Runtime.h"

#include <cstdlib>
#include <cxxabi.h>

#include "platform/value/NativeObject.h"

namespace core::Runtime {

using platform::Value;
using platform::ValueKind;

namespace {

int& idCounter() {
    static int counter = 0;
    return counter;
}

std::string demangle(const char* name) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be freed here. On failure the raw
    // name is returned, and freeing the null pointer does nothing.
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : name;
    std::free(readable);
    return out;
}

}  // namespace

int getUniqueId() {
    // The first id is 0, so 0 cannot stand for "no id".
    return idCounter()++;
}

bool isRunningOnDevice() {
    return false;
}

std::string typeName(const std::type_info& type) {
    return demangle(type.name());
}

std::string getClassName(const Value& value) {
    switch (value.kind()) {
        case ValueKind::Undefined:
            return "void";
        case ValueKind::Null:
            return "null";
        case ValueKind::Bool:
            return "Boolean";
        case ValueKind::Int:
            return "int";
        case ValueKind::Number:
            return "Number";
        case ValueKind::String:
            return "String";
        case ValueKind::Array:
            return "Array";
        case ValueKind::Object:
            return value.classAlias().empty() ? "Object" : value.classAlias();
        case ValueKind::ByteArray:
            return "flash.utils::ByteArray";
        case ValueKind::Date:
            return "Date";
        case ValueKind::Function:
            return "Function";
        case ValueKind::Native: {
            auto object = value.nativeObject();
            if (!object) return "Object";
            const platform::NativeObject& held = *object;
            // typeid is applied to the object and not to its pointer, so a polymorphic class is
            // named by its actual type.
            return demangle(typeid(held).name());
        }
    }
    return "Object";
}

// An object with a class alias is not a plain "Object" and gives false, as do arrays and null.
bool isObject(const Value& value) {
    return getClassName(value) == "Object";
}
}  // namespace core::Runtime
