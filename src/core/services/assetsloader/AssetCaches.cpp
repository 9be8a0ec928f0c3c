/*
 * Leaves both finding and first mapping the caches to sharedValue, keyed by this type.
 */
#include "core/services/assetsloader/AssetCaches.h"

#include "platform/mvc/SharedValue.h"

namespace core {

std::shared_ptr<AssetCaches> AssetCaches::of(const std::shared_ptr<platform::mvc::Injector>& injector) {
    return platform::mvc::sharedValue<AssetCaches>(injector);
}

}  // namespace core
