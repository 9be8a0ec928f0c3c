/*
 * Measures the speed of the latest pan step: setState stores the offsets while the gesture begins
 * or changes, and onTouchMove divides them by the time since the previous touch.
 */
#include "core/view/gpu/GpuPanGesture.h"

namespace core {

void GpuPanGesture::onTouchBegin(const platform::gpu::Touch& touch) {
    platform::gpu::PanGesture::onTouchBegin(touch);
    if (touchesCount() == 1) _startTime = static_cast<int>(touch.timestamp);
    if (static_cast<unsigned>(touchesCount()) == numTouchesRequired) _avrgVel = {0, 0};
}

void GpuPanGesture::setState(platform::gpu::GestureState state) {
    if (state == platform::gpu::GestureState::Began || state == platform::gpu::GestureState::Changed) {
        _movedX = offsetX();
        _movedY = offsetY();
    }
    platform::gpu::PanGesture::setState(state);
}

void GpuPanGesture::onTouchMove(const platform::gpu::Touch& touch) {
    platform::gpu::PanGesture::onTouchMove(touch);
    int time = static_cast<int>(touch.timestamp);
    _totalTime = time - _startTime;
    // Equal time stamps keep the earlier speed and avoid dividing by zero. Otherwise an offset of
    // 12 after 16 ms gives 0.75.
    if (_totalTime == 0) return;
    _avrgVel.x = _movedX / _totalTime;
    _avrgVel.y = _movedY / _totalTime;
    _startTime = time;
}

void GpuPanGesture::reset() {
    _startTime = 0;
    _totalTime = 0;
    platform::gpu::PanGesture::reset();
}

}  // namespace core
