#pragma once

#include <memory>
#include <vector>

#include "core/view/FlashSprite.h"

namespace bingo {

// The pattern button's drawing: the room's first winning pattern as dots over a faint grid of
// every cell. positions: x, y, dot radius, column and row pitch.
class PatternPreview {
public:
    PatternPreview() = delete;

    static std::shared_ptr<core::FlashSprite> create(const std::vector<std::vector<int>>& cellsLists,
                                                     const std::vector<double>& positions, int rows,
                                                     std::uint32_t colour);
};

}  // namespace bingo
