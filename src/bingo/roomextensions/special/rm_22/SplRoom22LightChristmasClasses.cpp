/*
 * Finds the lights room package's registered classes by qualified name; a name outside the package
 * gets an empty reference without a registry lookup.
 */
#include "bingo/roomextensions/special/rm_22/SplRoom22LightChristmasClasses.h"

#include "platform/mvc/ClassRegistry.h"

namespace bingo {

platform::mvc::ClassRef SplRoom22LightChristmasClasses::getClass(const std::string& qualifiedName) {
    const std::string prefix = std::string(PACKAGE) + "::";
    if (qualifiedName.rfind(prefix, 0) != 0) return {};
    return platform::mvc::ClassRegistry::instance().find(qualifiedName);
}

}  // namespace bingo
