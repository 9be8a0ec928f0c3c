#pragma once

#include <memory>

#include "core/events/GameEvent.h"
#include "core/events/assets/LoadAssetEventVO.h"

namespace core {

// A request for a file, an asset of the settings or library classes; results come back through
// the callbacks it carries.
class LoadAssetEvent : public GameEvent {
public:
    static constexpr const char* LOAD_BY_URL = "LoadAssetEvent.loadByURL";
    static constexpr const char* LOAD_BY_ASSET_ID = "LoadAssetEvent.loadByAssetId";
    static constexpr const char* LOAD_CLASSES = "LoadAssetEvent.loadClasses";
    static constexpr const char* CLEAN_ASSET_FROM_CACHE = "LoadAssetEvent.cleanAssetFromCache";

    LoadAssetEvent(std::string type, std::shared_ptr<EventDataVO> vo = nullptr, platform::Callback loadCallback = {},
                   platform::Value data = platform::Value(nullptr), platform::Callback failCallback = {})
        : GameEvent(std::move(type), std::make_shared<LoadAssetEventVO>(std::move(vo), std::move(loadCallback),
                                                                        std::move(data), std::move(failCallback))) {}

    std::shared_ptr<LoadAssetEventVO> request() const { return eventDataAs<LoadAssetEventVO>(); }
};

}  // namespace core
