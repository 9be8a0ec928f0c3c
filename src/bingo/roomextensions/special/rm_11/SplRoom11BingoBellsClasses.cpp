/*
 * Finds classes by qualified name in the shared registry, but only those directly in this package;
 * a name that does not start with the package and "::" gets an empty reference.
 */
#include "bingo/roomextensions/special/rm_11/SplRoom11BingoBellsClasses.h"

#include "platform/mvc/ClassRegistry.h"

namespace bingo {

platform::mvc::ClassRef SplRoom11BingoBellsClasses::getClass(const std::string& qualifiedName) {
    const std::string prefix = std::string(PACKAGE) + "::";
    if (qualifiedName.rfind(prefix, 0) != 0) return {};
    return platform::mvc::ClassRegistry::instance().find(qualifiedName);
}

}  // namespace bingo
