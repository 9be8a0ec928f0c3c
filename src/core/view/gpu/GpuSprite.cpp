/*
 * Turns touches on a GPU node into clicks and carries the node's own events over a separate native
 * dispatcher. Enabling subscribes onTouch, which pairs a press with its release and calls trigger,
 * and trigger sends the click to the native listeners. cleanUp ends both kinds of listening, then
 * empties the node and takes it off its parent.
 */
#include "core/view/gpu/GpuSprite.h"

#include <cmath>
#include <numbers>

#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/view/gpu/GpuMouseEvent.h"
#include "platform/display/Mouse.h"

namespace core {

GpuSprite::GpuSprite() {
    setUseHandCursor(false);
}

void GpuSprite::setEnabled(bool v) {
    _enabled = v;
    // The stored id shows whether a subscription exists, so enabling twice does not make one tap
    // count twice.
    if (v && !_touchListener) {
        _touchListener = addEventListener(platform::gpu::TouchEvent::TOUCH, [this](platform::events::Event& e) {
            if (auto* touch = dynamic_cast<platform::gpu::TouchEvent*>(&e)) onTouch(*touch);
        });
    } else if (!v && _touchListener) {
        removeEventListener(_touchListener);
        _touchListener = 0;
    }
}

void GpuSprite::onTouch(platform::gpu::TouchEvent& event) {
    using platform::display::Mouse;
    const platform::gpu::Touch* touch = event.getTouch(*this);
    // Runs before the early return, because an event without a touch on this sprite has to put the
    // normal cursor back.
    if (Mouse::supportsCursor()) Mouse::setCursor(useHandCursor() && _enabled && touch ? Mouse::BUTTON : Mouse::AUTO);
    if (!_enabled || !touch) return;
    if (touch->phase == platform::gpu::TouchPhase::Began && !_isDown) {
        _isDown = true;
        _downPosition = {touch->globalX, touch->globalY};
    } else if (touch->phase == platform::gpu::TouchPhase::Ended && _isDown) {
        _isDown = false;
        double distance = platform::display::Point::distance(_downPosition, {touch->globalX, touch->globalY});
        // The distance is taken between press and release only, not along the path. With the rule
        // on, a release 19 units away triggers and one exactly 20 away does not.
        if (!_checkForMinDistanceForTrigger || distance < MIN_DISTANCE_FOR_TRIGGER) trigger();
    }
}

void GpuSprite::trigger() {
    // Goes out on the native dispatcher, so listeners added to the node itself with
    // addEventListener do not hear it.
    dispatchNativeEvent(std::make_shared<GpuMouseEvent>(GpuMouseEvent::CLICK, this));
}

double GpuSprite::rotationDegree() const {
    return rotation() * 180 / std::numbers::pi;
}

void GpuSprite::setRotationDegree(double degrees) {
    // Adding 360 first brings small negative angles into the positive range: -90 becomes 270
    // degrees, which is 1.5 pi. A full turn of 360 becomes 0.
    setRotation(std::fmod(360 + degrees, 360) * std::numbers::pi / 180);
}

platform::events::ListenerId GpuSprite::addNativeEventListener(const std::string& type,
                                                               platform::events::Listener listener, bool useCapture,
                                                               int priority, bool) {
    auto id = _nativeDispatcher.addEventListener(type, std::move(listener), useCapture, priority);
    // Recorded so that removeNativeEventListeners can find it; a listener added straight to
    // nativeDispatcher() is not in this list and stays.
    _nativeListeners.push_back({type, id, useCapture});
    return id;
}

void GpuSprite::removeNativeEventListener(const std::string& type, platform::events::ListenerId listener,
                                          bool useCapture) {
    _nativeDispatcher.removeEventListener(listener);
    std::erase_if(_nativeListeners, [&](const NativeListener& r) {
        return r.type == type && r.listener == listener && r.capture == useCapture;
    });
}

void GpuSprite::removeNativeEventListeners() {
    for (const NativeListener& r : _nativeListeners)
        _nativeDispatcher.removeEventListener(r.listener);
    _nativeListeners.clear();
}

bool GpuSprite::dispatchNativeEvent(const platform::events::EventPtr& event) {
    return _nativeDispatcher.dispatchEvent(event);
}

void GpuSprite::cleanUp() {
    // Leaving the parent may drop the last owner of this node.
    auto self = weak_from_this().lock();
    Guard::reported([&] {
        _cleaned = true;
        setEnabled(false);
        removeAllEventListeners();
        _touchListener = 0;
        removeNativeEventListeners();
        while (numChildren() > 0) {
            // This pointer keeps the child alive through its removal, since its parent is read
            // afterwards.
            platform::gpu::NodePtr child = getChildAt(0);
            if (auto* cleanable = dynamic_cast<ICleanable*>(child.get()))
                cleanable->cleanUp();
            else
                removeChild(child, true);
            // A child whose own clean-up left it here is taken off all the same, so the loop ends.
            if (child->parent() == this) removeChild(child, true);
        }
        // Comes last because it can release the parent's hold on this node; until then only self
        // is sure to keep it alive.
        removeFromParent(true);
    });
}

void GpuSprite::logError(const std::exception& error, const platform::Value&, unsigned) const {
    Log::logException(error);
}

}  // namespace core
