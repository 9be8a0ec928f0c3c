/*
 * Turns pointer input in screen pixels into touch events. A press picks its node by hit test, and
 * touches_ remembers that node by touch id together with the last stage position, which later
 * phases of the same id use as their target and previous coordinates.
 */
#include "platform/gpu/Stage.h"

#include "platform/gpu/StageErrorEvent.h"
#include "platform/gpu/TouchEvent.h"

namespace platform::gpu {

Stage::Stage(int stageWidth, int stageHeight)
    : stageWidth_(stageWidth),
      stageHeight_(stageHeight),
      viewPort_(0, 0, stageWidth, stageHeight) {}

Stage::~Stage() {
    if (current_ == this) current_ = nullptr;
}

void Stage::setStageSize(int width, int height) {
    stageWidth_ = width;
    stageHeight_ = height;
}

void Stage::setViewPort(const display::Rectangle& r) {
    viewPort_ = r;
}

// With a viewport at x 100, 400 wide, and a stage 800 wide, screen x 200 becomes (200 - 100) * 2 =
// 200. An empty viewport side scales by 1 instead of dividing by zero.
display::Point Stage::screenToStage(double sx, double sy) const {
    double fx = viewPort_.width > 0 ? stageWidth_ / viewPort_.width : 1;
    double fy = viewPort_.height > 0 ? stageHeight_ / viewPort_.height : 1;
    return {(sx - viewPort_.x) * fx, (sy - viewPort_.y) * fy};
}

// A point that misses the children still lands on the stage itself.
Node* Stage::hitTest(const display::Point& local) {
    if (!visible() || !touchable()) return nullptr;
    Node* hit = Container::hitTest(local);
    return hit ? hit : this;
}

void Stage::processTouch(int id, TouchPhase phase, double screenX, double screenY, double timeMs) {
    display::Point p = screenToStage(screenX, screenY);
    NodePtr target;
    double px = p.x, py = p.y;
    auto it = touches_.find(id);
    if (phase == TouchPhase::Began || phase == TouchPhase::Hover || it == touches_.end()) {
        Node* hit = hitTest(p);
        target = (hit ? hit : this)->weak_from_this().lock();
    } else {
        // The map holds weak references, so a node destroyed during the press yields null here and
        // the event is dropped below.
        target = it->second.target.lock();
        px = it->second.x;
        py = it->second.y;
    }
    if (phase == TouchPhase::Began) px = p.x, py = p.y;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Hover)
        touches_.erase(id);
    else
        touches_[id] = {target, p.x, p.y};
    if (!target) return;
    Touch t{id, phase, p.x, p.y, px, py, timeMs, target.get()};
    target->dispatchEvent(std::make_shared<TouchEvent>(std::vector<Touch>{t}));
}

void Stage::reportFatalError(const std::string& text) {
    dispatchEvent(std::make_shared<StageErrorEvent>(FATAL_ERROR, text));
}

}  // namespace platform::gpu
