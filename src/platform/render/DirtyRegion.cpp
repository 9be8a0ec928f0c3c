#include "platform/render/DirtyRegion.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace platform::render {

void DirtyRegion::add(const IntRect& rect) {
    IntRect r = rect.intersect(frame_);
    if (r.empty() || full()) return;
    // The rectangles stay apart: one meeting another joins it when their union is little more
    // than the two, and otherwise only its part outside the other is added (a row of blasts
    // crossing a column of them is not repainted as the square around both).
    std::vector<IntRect> pending{r}, parts;
    // Once there are too many rectangles, or the parts take long to settle, every meeting joins:
    // each step then lessens the rectangles or what is pending, so the loop ends.
    bool joining = false;
    int steps = 0;
    while (!pending.empty()) {
        IntRect p = pending.back();
        pending.pop_back();
        if (++steps > SETTLING_STEPS) joining = true;
        auto met = std::find_if(rects_.begin(), rects_.end(), [&](const IntRect& d) { return d.intersects(p); });
        if (met != rects_.end()) {
            if (met->contains(p)) continue;
            const IntRect joined = p.unite(*met);
            const std::int64_t both = p.area() + met->area() - p.intersect(*met).area();
            if (joining || std::max(joined.area() - both, std::int64_t{0}) <= std::max(both / 4, JOINED_WASTE)) {
                rects_.erase(met);
                pending.push_back(joined);
            } else {
                parts.clear();
                p.subtract(*met, parts);
                pending.insert(pending.end(), parts.begin(), parts.end());
            }
            continue;
        }
        if (static_cast<int>(rects_.size()) < MAX_RECTS) {
            rects_.push_back(p);
            continue;
        }
        // Too many: the rectangle joins the one it grows least, and what that union meets.
        joining = true;
        auto best = rects_.begin();
        std::int64_t least = best->unite(p).area() - best->area();
        for (auto it = std::next(rects_.begin()); it != rects_.end(); ++it)
            if (std::int64_t grown = it->unite(p).area() - it->area(); grown < least) least = grown, best = it;
        p = p.unite(*best);
        rects_.erase(best);
        pending.push_back(p);
    }
    if (area() * 10 > frame_.area() * 6) addAll();
}

bool DirtyRegion::covers(const IntRect& r) const {
    const IntRect in = r.intersect(frame_);
    // They never overlap: what they cover of it adds up.
    std::int64_t covered = 0;
    for (const IntRect& d : rects_)
        covered += d.intersect(in).area();
    return covered == in.area();
}

std::int64_t DirtyRegion::area() const {
    std::int64_t sum = 0;
    for (const IntRect& r : rects_)
        sum += r.area();
    return sum;
}

}  // namespace platform::render
