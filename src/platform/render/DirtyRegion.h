#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/IntRect.h"

namespace platform::render {

// The rectangles of a frame to repaint, apart from one another: overlapping ones are merged into
// their union when it is little larger than the two, beyond MAX_RECTS a new one joins the
// rectangle it grows least, and when they come to cover most of the frame, the frame is repainted
// whole.
class DirtyRegion {
public:
    // Enough for the fragments of blasts over every card to be repainted apart: joined, they
    // would cover the cards between them.
    static constexpr int MAX_RECTS = 128;
    // Pixels a union of two overlapping rectangles may add to them and still be taken, beside a
    // quarter of the two: small ones are cheaper repainted as one.
    static constexpr std::int64_t JOINED_WASTE = 64 * 64;
    // Steps of one add after which the parts of a rectangle are no longer kept apart.
    static constexpr int SETTLING_STEPS = 16 * MAX_RECTS;

    explicit DirtyRegion(const IntRect& frame) : frame_(frame) {}

    void add(const IntRect& r);
    void addAll() { rects_.assign(1, frame_); }
    bool empty() const { return rects_.empty(); }
    bool full() const { return rects_.size() == 1 && rects_[0] == frame_; }
    std::int64_t area() const;
    // Whether the rectangles cover all of `r` that lies in the frame.
    bool covers(const IntRect& r) const;
    const std::vector<IntRect>& rects() const { return rects_; }

private:
    IntRect frame_;
    std::vector<IntRect> rects_;
};

}  // namespace platform::render
