#pragma once

#include <vector>

#include "platform/render/IntRect.h"

namespace platform::render {

// The rectangles of a frame to repaint: overlapping ones are merged into their union, beyond
// MAX_RECTS a new one joins the rectangle it grows least, and when they come to cover most of
// the frame, the frame is repainted whole.
class DirtyRegion {
public:
    // Enough for the fragments of blasts over every card to be repainted apart: joined, they
    // would cover the cards between them.
    static constexpr int MAX_RECTS = 128;

    explicit DirtyRegion(const IntRect& frame) : frame_(frame) {}

    void add(const IntRect& r);
    void addAll() { rects_.assign(1, frame_); }
    bool empty() const { return rects_.empty(); }
    bool full() const { return rects_.size() == 1 && rects_[0] == frame_; }
    std::int64_t area() const;
    const std::vector<IntRect>& rects() const { return rects_; }

private:
    IntRect frame_;
    std::vector<IntRect> rects_;
};

}  // namespace platform::render
