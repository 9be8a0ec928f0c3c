/*
 * Gets the AppMemory through sharedValue, so callers with the same injector share one.
 */
#include "bingo/models/AppMemory.h"

#include "platform/mvc/SharedValue.h"

namespace bingo {

std::shared_ptr<AppMemory> AppMemory::of(const std::shared_ptr<platform::mvc::Injector>& injector) {
    return platform::mvc::sharedValue<AppMemory>(injector);
}

}  // namespace bingo
