#pragma once

#include <memory>

#include "platform/display/Point.h"
#include "platform/events/EventDispatcher.h"
#include "platform/gpu/GestureState.h"
#include "platform/gpu/Node.h"
#include "platform/gpu/Touch.h"

namespace platform::gpu {

enum class PanGestureDirection { NoDirection, Vertical, Horizontal };

// Recognises a drag on a node: once the touches have moved further than the slop the gesture
// begins, then changes with every move (offsetX/offsetY are the step's displacement), and ends
// when the touches lift. Listeners get GestureEvent on the gesture itself.
class PanGesture : public events::EventDispatcher {
public:
    explicit PanGesture(std::shared_ptr<Node> target = nullptr);
    ~PanGesture() override;

    const std::shared_ptr<Node>& target() const { return target_; }
    void setTarget(std::shared_ptr<Node> target);
    GestureState state() const { return state_; }
    int touchesCount() const { return touchesCount_; }
    double offsetX() const { return offsetX_; }
    double offsetY() const { return offsetY_; }
    const display::Point& location() const { return location_; }

    double slop = 15;
    PanGestureDirection direction = PanGestureDirection::NoDirection;
    int minNumTouchesRequired = 1;
    int maxNumTouchesRequired = 1;
    bool enabled = true;

protected:
    virtual void onTouchBegin(const Touch& touch);
    virtual void onTouchMove(const Touch& touch);
    virtual void onTouchEnd(const Touch& touch);
    virtual void setState(GestureState state);
    virtual void reset();

private:
    void handle(const Touch& touch);
    void detach();

    std::shared_ptr<Node> target_;
    events::ListenerId listener_ = 0;
    GestureState state_ = GestureState::Possible;
    int touchesCount_ = 0;
    display::Point location_, beginLocation_;
    double offsetX_ = 0, offsetY_ = 0;
};

}  // namespace platform::gpu
