#include "bingo/models/AppMemory.h"

#include "platform/mvc/Injector.h"

namespace bingo {

std::shared_ptr<AppMemory> AppMemory::of(const std::shared_ptr<platform::mvc::Injector>& injector) {
    if (!injector) return std::make_shared<AppMemory>();
    if (!injector->hasMapping<AppMemory>()) injector->mapValue<AppMemory>(std::make_shared<AppMemory>());
    return injector->getInstance<AppMemory>();
}

}  // namespace bingo
