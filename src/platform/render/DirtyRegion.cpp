#include "platform/render/DirtyRegion.h"

#include <iterator>

namespace platform::render {

void DirtyRegion::add(const IntRect& rect) {
    IntRect r = rect.intersect(frame_);
    if (r.empty() || full()) return;
    for (;;) {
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
        if (static_cast<int>(rects_.size()) < MAX_RECTS) break;
        // Too many: the rectangle joins the one it grows least, and what that union meets.
        auto best = rects_.begin();
        std::int64_t least = best->unite(r).area() - best->area();
        for (auto it = std::next(rects_.begin()); it != rects_.end(); ++it)
            if (std::int64_t grown = it->unite(r).area() - it->area(); grown < least) least = grown, best = it;
        r = r.unite(*best);
        rects_.erase(best);
    }
    rects_.push_back(r);
    if (area() * 10 > frame_.area() * 6) addAll();
}

std::int64_t DirtyRegion::area() const {
    std::int64_t sum = 0;
    for (const IntRect& r : rects_)
        sum += r.area();
    return sum;
}

}  // namespace platform::render
