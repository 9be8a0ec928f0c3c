/*
 * Finds a registered class by name, has the injector hold one instance of it, and starts that
 * instance through initService(). Every failure returns null, so callers must test the result.
 */
#include "bingo/bootstrap/StartupServices.h"

#include "bingo/bootstrap/RegisteredClass.h"
#include "core/mvc/BaseService.h"
#include "core/utils/Log.h"
#include "platform/mvc/Injector.h"

namespace bingo {

std::shared_ptr<core::BaseService> StartupServices::start(platform::mvc::Injector& injector,
                                                          const std::string& qualifiedName) {
    auto cls = RegisteredClass::find(qualifiedName);
    if (!cls) return nullptr;
    // A mapping that already exists is kept, not replaced.
    if (!injector.hasMapping(cls)) injector.mapSingleton(cls);
    auto instance = injector.getInstance(cls);
    // Without an instance or a toNative converter, or with another base class, the result is null.
    auto service = instance && cls.info()->toNative
                       ? std::dynamic_pointer_cast<core::BaseService>(cls.info()->toNative(instance))
                       : nullptr;
    if (!service) {
        core::Log::log("[StartupServices] - not a service, skipped: " + qualifiedName);
        return nullptr;
    }
    service->initService();
    return service;
}

}  // namespace bingo
