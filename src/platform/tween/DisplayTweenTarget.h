#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenTarget.h"

namespace platform::tween {

// Tweens a display object's x, y, alpha, scaleX, scaleY, rotation, width and height. It holds
// the object weakly: a tween of an object that is gone ends without completing.
class DisplayTweenTarget : public TweenTarget {
public:
    explicit DisplayTweenTarget(const display::DisplayObjectPtr& object) : object_(object) {}

    static std::shared_ptr<TweenTarget> of(const display::DisplayObjectPtr& object) {
        return std::make_shared<DisplayTweenTarget>(object);
    }

    std::optional<double> get(std::string_view property) const override;
    void set(std::string_view property, double value) override;
    bool sameObject(const TweenTarget& other) const override;
    bool alive() const override { return !object_.expired(); }

private:
    std::weak_ptr<display::DisplayObject> object_;
};

}  // namespace platform::tween
