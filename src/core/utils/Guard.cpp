#include "core/utils/Guard.h"

#include <string_view>
#include <typeinfo>

#include "core/utils/Log.h"
#include "core/utils/Runtime.h"

namespace core::Guard {

std::string describe(const std::exception& error, const char* file, int line) {
    std::string_view path = file;
    // A file compiled alone is named from its build folder ("../../tests/..."), one compiled in a
    // batch from the tree's root (the build maps the root away): both print from the root.
    while (path.starts_with("../"))
        path.remove_prefix(3);
    return std::string(path) + ":" + std::to_string(line) + ": " + Runtime::typeName(typeid(error)) + ": " +
           error.what();
}

void logFailure(const std::exception& error, const char* file, int line) {
    Log::log(describe(error, file, line));
}

void reportFailure(const std::exception& error, const char* file, int line) {
    Log::logError(describe(error, file, line));
}

}  // namespace core::Guard
