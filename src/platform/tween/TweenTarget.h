#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/value/Value.h"

namespace platform::tween {

// What a tween moves: numeric properties by name on some object.
class TweenTarget {
public:
    virtual ~TweenTarget() = default;

    virtual std::optional<double> get(std::string_view property) const = 0;
    virtual void set(std::string_view property, double value) = 0;
    // Whether both move the same object (a newer tween takes over the properties it shares).
    virtual bool sameObject(const TweenTarget& other) const = 0;
    // False once the object is gone; its tweens then end without completing.
    virtual bool alive() const { return true; }

    // The numeric fields of an untyped object.
    static std::shared_ptr<TweenTarget> of(const Value& object);
};

using TweenTargetPtr = std::shared_ptr<TweenTarget>;

}  // namespace platform::tween
