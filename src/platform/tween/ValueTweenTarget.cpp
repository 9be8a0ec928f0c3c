/*
 * Reads and writes tweened properties on a dynamic Value through its own key access, converting
 * what it reads to a number.
 */
#include "platform/tween/ValueTweenTarget.h"

namespace platform::tween {

std::shared_ptr<TweenTarget> TweenTarget::of(const Value& object) {
    return std::make_shared<ValueTweenTarget>(object);
}

std::optional<double> ValueTweenTarget::get(std::string_view property) const {
    // A missing field gives no value, which the engine replaces with 0.
    if (!object_.has(property)) return std::nullopt;
    return object_.get(property).toNumber();
}

void ValueTweenTarget::set(std::string_view property, double value) {
    object_.set(std::string(property), Value(value));
}

bool ValueTweenTarget::sameObject(const TweenTarget& other) const {
    // Two separate targets match when they wrap the same storage; a target of another class gives
    // null here and never matches.
    auto* same = dynamic_cast<const ValueTweenTarget*>(&other);
    return same && same->object_.sameReference(object_);
}

}  // namespace platform::tween
