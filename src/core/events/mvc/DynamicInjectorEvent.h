#pragma once

#include "core/events/GameEvent.h"
#include "core/events/mvc/DynamicInjectorVO.h"

namespace core {

// Asks to change an (unnamed) injector mapping at run time.
class DynamicInjectorEvent : public GameEvent {
public:
    static constexpr const char* MAP_CLASS = "DynamicInjectorEvent.mapClass";
    static constexpr const char* MAP_SINGLETON = "DynamicInjectorEvent.mapSingleton";
    static constexpr const char* MAP_SINGLETON_OF = "DynamicInjectorEvent.mapSingletonOf";
    static constexpr const char* MAP_VALUE = "DynamicInjectorEvent.mapValue";
    static constexpr const char* UNMAP_CLASS = "DynamicInjectorEvent.unmapClass";

    // value: the instance to map (MAP_VALUE), usually a native object.
    DynamicInjectorEvent(std::string type, platform::mvc::ClassRef classDef,
                         platform::Value value = platform::Value(nullptr), bool forceMap = true)
        : GameEvent(std::move(type), std::make_shared<DynamicInjectorVO>(classDef, std::move(value),
                                                                         platform::mvc::ClassRef(), forceMap)) {}
    // implementation: the class to build (MAP_SINGLETON_OF, MAP_CLASS).
    DynamicInjectorEvent(std::string type, platform::mvc::ClassRef classDef, platform::mvc::ClassRef implementation,
                         bool forceMap = true)
        : GameEvent(std::move(type),
                    std::make_shared<DynamicInjectorVO>(classDef, platform::Value(nullptr), implementation, forceMap)) {
    }

    std::shared_ptr<DynamicInjectorVO> injectorData() const { return eventDataAs<DynamicInjectorVO>(); }
};

}  // namespace core
