#pragma once

#include "core/vo/EventDataVO.h"
#include "platform/mvc/ClassRef.h"

namespace core {

// The injector mapping to change: the type, and either an instance or an implementing class.
class DynamicInjectorVO : public EventDataVO {
public:
    DynamicInjectorVO(platform::mvc::ClassRef classDef, platform::Value value, platform::mvc::ClassRef valueClass,
                      bool forceMap)
        : _classDef(classDef),
          _value(std::move(value)),
          _valueClass(valueClass),
          _forceMap(forceMap) {}

    platform::mvc::ClassRef classDef() const { return _classDef; }
    // The instance (for a value mapping).
    const platform::Value& value() const { return _value; }
    // The implementing class, null when the request carries an instance or nothing.
    platform::mvc::ClassRef valueClass() const { return _valueClass; }
    // Remove an existing mapping of the type first.
    bool forceMap() const { return _forceMap; }

private:
    platform::mvc::ClassRef _classDef;
    platform::Value _value;
    platform::mvc::ClassRef _valueClass;
    bool _forceMap;
};

}  // namespace core
