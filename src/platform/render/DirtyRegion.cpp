#include "platform/render/DirtyRegion.h"

namespace platform::render {

void DirtyRegion::add(const IntRect& rect) {
    IntRect r = rect.intersect(frame_);
    if (r.empty() || full()) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it)
            if (it->intersects(r) || it->contains(r)) {
                r = r.unite(*it);
                rects_.erase(it);
                merged = true;
                break;
            }
    }
    rects_.push_back(r);
    if (static_cast<int>(rects_.size()) > MAX_RECTS || area() * 10 > frame_.area() * 6) addAll();
}

std::int64_t DirtyRegion::area() const {
    std::int64_t sum = 0;
    for (const IntRect& r : rects_)
        sum += r.area();
    return sum;
}

}  // namespace platform::render
