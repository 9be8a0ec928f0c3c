/*
 * Looks classes up in the shared registry, but answers names outside the tournament package with
 * an empty reference, without searching.
 */
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1Classes.h"

#include "platform/mvc/ClassRegistry.h"

namespace bingo {

platform::mvc::ClassRef TrnRoomType1Classes::getClass(const std::string& qualifiedName) {
    const std::string prefix = std::string(PACKAGE) + "::";
    if (qualifiedName.rfind(prefix, 0) != 0) return {};
    return platform::mvc::ClassRegistry::instance().find(qualifiedName);
}

}  // namespace bingo
