#pragma once

#include "platform/tween/TweenTarget.h"

namespace platform::tween {

// Tweens the numeric fields of an untyped object (the object is shared, as Values are).
class ValueTweenTarget : public TweenTarget {
public:
    explicit ValueTweenTarget(Value object) : object_(std::move(object)) {}

    std::optional<double> get(std::string_view property) const override;
    void set(std::string_view property, double value) override;
    bool sameObject(const TweenTarget& other) const override;

private:
    Value object_;
};

}  // namespace platform::tween
