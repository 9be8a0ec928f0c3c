#include "core/utils/Guard.h"

#include <string_view>
#include <typeinfo>

#include "core/utils/Log.h"
#include "core/utils/Runtime.h"

namespace core::Guard {

namespace {

// The source tree's root as the compiler named this file, so that call sites print short paths.
std::string_view treeRoot() {
    static const std::string_view root = [] {
        const std::string_view self = __builtin_FILE();
        constexpr std::string_view kSelf = "src/core/utils/Guard.cpp";
        return self.ends_with(kSelf) ? self.substr(0, self.size() - kSelf.size()) : std::string_view();
    }();
    return root;
}

}  // namespace

std::string describe(const std::exception& error, const char* file, int line) {
    std::string_view path = file;
    if (!treeRoot().empty() && path.starts_with(treeRoot())) path.remove_prefix(treeRoot().size());
    // A file compiled alone is named from its build folder ("../../tests/..."), one compiled in a
    // batch by its full path: both print from the tree's root.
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
