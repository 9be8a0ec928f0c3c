/*
 * Turns a qualified name into a class reference through the shared ClassRegistry and hands it to a
 * command map or an injector; find logs a missing name itself, so its callers only test the
 * result.
 */
#include "bingo/bootstrap/RegisteredClass.h"

#include "core/utils/Log.h"
#include "platform/mvc/ClassRegistry.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"

namespace bingo {

platform::mvc::ClassRef RegisteredClass::find(const std::string& qualifiedName) {
    auto cls = platform::mvc::ClassRegistry::instance().find(qualifiedName);
    if (!cls) core::Log::log("[RegisteredClass] - not registered, skipped: " + qualifiedName);
    return cls;
}

bool RegisteredClass::mapCommand(platform::mvc::CommandMap& map, const std::string& eventType,
                                 const std::string& qualifiedName, platform::mvc::ClassRef eventClass) {
    auto cls = find(qualifiedName);
    // The && stops before mapEvent on a null class, so false means either a missing name or a
    // false from mapEvent itself.
    return cls && map.mapEvent(eventType, cls, eventClass);
}

bool RegisteredClass::mapSingleton(platform::mvc::Injector& injector, const std::string& qualifiedName) {
    auto cls = find(qualifiedName);
    if (cls) injector.mapSingleton(cls);
    return static_cast<bool>(cls);
}

// Reached from create only after find has succeeded, so one failed create logs one line, not two.
void RegisteredClass::logNotOfKind(const std::string& qualifiedName) {
    core::Log::log("[RegisteredClass] - not of the expected kind, skipped: " + qualifiedName);
}

}  // namespace bingo
