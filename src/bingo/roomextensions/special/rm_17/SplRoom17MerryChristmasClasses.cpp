/*
 * Finds registered classes by qualified name, but answers with an empty reference for names
 * outside its own package.
 */
#include "bingo/roomextensions/special/rm_17/SplRoom17MerryChristmasClasses.h"

#include "platform/mvc/ClassRegistry.h"

namespace bingo {

platform::mvc::ClassRef SplRoom17MerryChristmasClasses::getClass(const std::string& qualifiedName) {
    const std::string prefix = std::string(PACKAGE) + "::";
    if (qualifiedName.rfind(prefix, 0) != 0) return {};
    return platform::mvc::ClassRegistry::instance().find(qualifiedName);
}

}  // namespace bingo
