/*
 * Looks up a registered class by qualified name, and returns an empty reference for a name that
 * does not start with the package.
 */
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasClasses.h"

#include "platform/mvc/ClassRegistry.h"

namespace bingo {

platform::mvc::ClassRef SplRoom2014XmasClasses::getClass(const std::string& qualifiedName) {
    const std::string prefix = std::string(PACKAGE) + "::";
    if (qualifiedName.rfind(prefix, 0) != 0) return {};
    return platform::mvc::ClassRegistry::instance().find(qualifiedName);
}

}  // namespace bingo
