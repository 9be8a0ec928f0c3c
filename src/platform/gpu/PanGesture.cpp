/*
 * Recognises a drag, free or along one axis, from the touches on a target node. The listener
 * placed by setTarget passes touches to handle, which counts fingers and sorts by phase. The state
 * goes from Possible to Began once the movement exceeds the slop, to Changed with each later move
 * and to Ended, or from Possible to Failed. setState announces each step.
 */
#include "platform/gpu/PanGesture.h"

#include <cmath>

#include "platform/gpu/GestureEvent.h"
#include "platform/gpu/TouchEvent.h"

namespace platform::gpu {

PanGesture::PanGesture(std::shared_ptr<Node> target) {
    setTarget(std::move(target));
}

PanGesture::~PanGesture() {
    // The listener captures `this` and the target may outlive the gesture, so it has to be taken
    // off here.
    detach();
}

void PanGesture::detach() {
    if (target_ && listener_) target_->removeEventListener(listener_);
    listener_ = 0;
}

void PanGesture::setTarget(std::shared_ptr<Node> target) {
    // Must come before target_ changes, because detach removes the listener from the node that
    // target_ still names.
    detach();
    target_ = std::move(target);
    if (!target_) return;
    listener_ = target_->addEventListener(TouchEvent::TOUCH, [this](events::Event& e) {
        auto* te = dynamic_cast<TouchEvent*>(&e);
        if (!te || !enabled) return;
        if (const Touch* t = te->getTouch(*target_)) handle(*t);
    });
}

void PanGesture::handle(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            ++touchesCount_;
            onTouchBegin(touch);
            break;
        case TouchPhase::Moved:
            // A reset sets the count to 0, so fingers still down after a failure are ignored until
            // a new touch begins.
            if (touchesCount_ > 0) onTouchMove(touch);
            break;
        case TouchPhase::Ended:
            if (touchesCount_ == 0) break;
            --touchesCount_;
            onTouchEnd(touch);
            break;
        default:
            break;
    }
}

void PanGesture::onTouchBegin(const Touch& touch) {
    // With a maximum of 1, a second finger fails a pan that has not begun; in a running pan it is
    // counted but leaves location_ alone.
    if (touchesCount_ > maxNumTouchesRequired) {
        if (state_ == GestureState::Possible) setState(GestureState::Failed);
        return;
    }
    location_ = {touch.globalX, touch.globalY};
    // The slop is measured from where the first finger went down; further fingers do not move that
    // point.
    if (touchesCount_ == 1) beginLocation_ = location_;
}

void PanGesture::onTouchMove(const Touch& touch) {
    if (touchesCount_ < minNumTouchesRequired) return;
    display::Point previous = location_;
    location_ = {touch.globalX, touch.globalY};
    double stepX = direction == PanGestureDirection::Vertical ? 0 : location_.x - previous.x;
    double stepY = direction == PanGestureDirection::Horizontal ? 0 : location_.y - previous.y;
    if (state_ == GestureState::Possible) {
        double dx = location_.x - beginLocation_.x, dy = location_.y - beginLocation_.y;
        double moved = direction == PanGestureDirection::Horizontal ? std::abs(dx)
                       : direction == PanGestureDirection::Vertical ? std::abs(dy)
                                                                    : std::hypot(dx, dy);
        // The distance from the start decides, but the offset is only the last step: with a slop
        // of 4, horizontal moves to 3 and then 6 begin the pan with an offset of 3.
        if (moved <= slop) return;
        // The offsets are set before setState, so that they are current while its events are
        // dispatched.
        offsetX_ = stepX;
        offsetY_ = stepY;
        setState(GestureState::Began);
    } else if (state_ == GestureState::Began || state_ == GestureState::Changed) {
        offsetX_ = stepX;
        offsetY_ = stepY;
        setState(GestureState::Changed);
    }
}

void PanGesture::onTouchEnd(const Touch&) {
    // handle has already lowered the count: with a minimum of 1, lifting one of two fingers leaves
    // 1 and the pan goes on.
    if (touchesCount_ >= minNumTouchesRequired) return;
    if (state_ == GestureState::Possible)
        setState(GestureState::Failed);
    else if (state_ == GestureState::Began || state_ == GestureState::Changed)
        setState(GestureState::Ended);
}

void PanGesture::setState(GestureState state) {
    GestureState old = state_;
    // Stored before the events go out, so a listener that asks the gesture finds the new state.
    state_ = state;
    dispatchEvent(std::make_shared<GestureEvent>(GestureEvent::GESTURE_STATE_CHANGE, state, old));
    const char* specific = state == GestureState::Began     ? GestureEvent::GESTURE_BEGAN
                           : state == GestureState::Changed ? GestureEvent::GESTURE_CHANGED
                           : state == GestureState::Ended   ? GestureEvent::GESTURE_ENDED
                           : state == GestureState::Failed  ? GestureEvent::GESTURE_FAILED
                                                            : nullptr;
    if (specific) dispatchEvent(std::make_shared<GestureEvent>(specific, state, old));
    // Runs after both events, so their listeners still meet the final state and offsets. The
    // return to Possible sends no event.
    if (state == GestureState::Ended || state == GestureState::Failed || state == GestureState::Cancelled) reset();
}

void PanGesture::reset() {
    state_ = GestureState::Possible;
    touchesCount_ = 0;
    offsetX_ = offsetY_ = 0;
}

}  // namespace platform::gpu
