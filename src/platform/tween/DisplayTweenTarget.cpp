/*
 * Translates property names into a display object's getters and setters. Each access locks the
 * weak pointer first, which keeps the object alive for that call.
 */
#include "platform/tween/DisplayTweenTarget.h"

namespace platform::tween {

// Nothing comes back both for a gone object and for an unknown property.
std::optional<double> DisplayTweenTarget::get(std::string_view p) const {
    auto o = object_.lock();
    if (!o) return std::nullopt;
    if (p == "x") return o->x();
    if (p == "y") return o->y();
    if (p == "alpha") return o->alpha();
    if (p == "scaleX") return o->scaleX();
    if (p == "scaleY") return o->scaleY();
    if (p == "rotation") return o->rotation();
    if (p == "width") return o->width();
    if (p == "height") return o->height();
    return std::nullopt;
}

// A gone object or an unknown name is ignored without a report.
void DisplayTweenTarget::set(std::string_view p, double v) {
    auto o = object_.lock();
    if (!o) return;
    if (p == "x")
        o->setX(v);
    else if (p == "y")
        o->setY(v);
    else if (p == "alpha")
        o->setAlpha(v);
    else if (p == "scaleX")
        o->setScaleX(v);
    else if (p == "scaleY")
        o->setScaleY(v);
    else if (p == "rotation")
        o->setRotation(v);
    else if (p == "width")
        o->setWidth(v);
    else if (p == "height")
        o->setHeight(v);
}

bool DisplayTweenTarget::sameObject(const TweenTarget& other) const {
    auto* same = dynamic_cast<const DisplayTweenTarget*>(&other);
    // Neither owner ordering before the other means both pointers share one control block. alive()
    // is needed because two empty pointers would match as well.
    return same && !object_.owner_before(same->object_) && !same->object_.owner_before(object_) && alive();
}

}  // namespace platform::tween
