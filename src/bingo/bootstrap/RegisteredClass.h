#pragma once

#include <memory>
#include <string>

#include "platform/mvc/ClassRef.h"

namespace platform::mvc {
class CommandMap;
class Injector;
}  // namespace platform::mvc

namespace bingo {

// Classes of other packages, reached by their qualified name in the class registry (see
// StartupClassNames.h). A name no package has registered yet gives a null class and one log
// line, so start-up runs on without it.
class RegisteredClass {
public:
    RegisteredClass() = delete;

    static platform::mvc::ClassRef find(const std::string& qualifiedName);

    // A new object of the registered class viewed as T (not injected); null, logged, when the name
    // is missing or the class is no T.
    template <typename T>
    static std::shared_ptr<T> create(const std::string& qualifiedName) {
        auto cls = find(qualifiedName);
        if (!cls) return nullptr;
        auto made = std::dynamic_pointer_cast<T>(cls.create());
        if (!made) logNotOfKind(qualifiedName);
        return made;
    }

    // Binds the event type to the named command; nothing when the name is not registered.
    static bool mapCommand(platform::mvc::CommandMap& map, const std::string& eventType,
                           const std::string& qualifiedName, platform::mvc::ClassRef eventClass = {});
    // Maps the named class as a singleton of itself; its instance when it is made at once.
    static bool mapSingleton(platform::mvc::Injector& injector, const std::string& qualifiedName);

private:
    static void logNotOfKind(const std::string& qualifiedName);
};

}  // namespace bingo
