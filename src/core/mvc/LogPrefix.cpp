/*
 * Builds the bracketed log line and the short class name that can go into it, keeping no state.
 */
#include "core/mvc/LogPrefix.h"

#include "platform/mvc/ClassRegistry.h"

namespace core {

std::string LogPrefix::line(const std::string& className, const std::vector<platform::Value>& values) {
    std::string text = "[" + className + "] - ";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) text += ", ";
        if (!values[i].isNullish()) text += values[i].toString();
    }
    return text;
}

std::string LogPrefix::shortClassName(const std::type_info& type) {
    std::string name = platform::mvc::ClassRegistry::instance().nameOf(type);
    // rfind takes the last separator, so a::b::C gives C; a name without one is returned whole.
    auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

}  // namespace core
