#pragma once

#include "platform/display/Point.h"
#include "platform/gpu/PanGesture.h"

namespace core {

// A pan gesture that also reports the speed of its latest movement step, in GPU-stage units per
// millisecond (not an average over the gesture).
class GpuPanGesture : public platform::gpu::PanGesture {
public:
    explicit GpuPanGesture(std::shared_ptr<platform::gpu::Node> target = nullptr)
        : platform::gpu::PanGesture(std::move(target)) {}

    // The same point every time, updated in place.
    const platform::display::Point& getAveVelocity() const { return _avrgVel; }
    int getTotalTime() const { return _totalTime; }
    double getMovedX() const { return _movedX; }

    unsigned numTouchesRequired = 1;

protected:
    void onTouchBegin(const platform::gpu::Touch& touch) override;
    void onTouchMove(const platform::gpu::Touch& touch) override;
    void setState(platform::gpu::GestureState state) override;
    void reset() override;

    int _startTime = 0;
    double _movedX = 0, _movedY = 0;
    int _totalTime = 0;
    platform::display::Point _avrgVel;
};

}  // namespace core
