/*
 * Finds the romance package's registered classes by qualified name.
 */
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceClasses.h"

#include "platform/mvc/ClassRegistry.h"

namespace bingo {

platform::mvc::ClassRef SplRoom2014RomanceClasses::getClass(const std::string& qualifiedName) {
    // The closing "::" keeps out packages whose names merely begin with this one.
    const std::string prefix = std::string(PACKAGE) + "::";
    if (qualifiedName.rfind(prefix, 0) != 0) return {};
    return platform::mvc::ClassRegistry::instance().find(qualifiedName);
}

}  // namespace bingo
