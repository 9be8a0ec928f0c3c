#include "core/services/assetsloader/AssetCaches.h"

#include "platform/mvc/Injector.h"

namespace core {

std::shared_ptr<AssetCaches> AssetCaches::of(const std::shared_ptr<platform::mvc::Injector>& injector) {
    if (!injector) return std::make_shared<AssetCaches>();
    if (!injector->hasMapping<AssetCaches>()) injector->mapValue<AssetCaches>(std::make_shared<AssetCaches>());
    return injector->getInstance<AssetCaches>();
}

}  // namespace core
