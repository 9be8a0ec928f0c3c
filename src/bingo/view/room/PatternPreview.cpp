/*
 * Draws a small, non-interactive picture of a winning pattern by laying coloured dots over a faint
 * full grid.
 */
#include "bingo/view/room/PatternPreview.h"

#include "bingo/utils/BingoUtils.h"

namespace bingo {

std::shared_ptr<core::FlashSprite> PatternPreview::create(const std::vector<std::vector<int>>& cellsLists,
                                                          const std::vector<double>& positions, int rows,
                                                          std::uint32_t colour) {
    auto preview = std::make_shared<core::FlashSprite>();
    // Bad input yields an empty sprite, not null, so the caller can still add it.
    if (positions.size() < 5 || rows <= 0) return preview;
    const double radius = positions[2], dx = positions[3], dy = positions[4];
    std::vector<int> every;
    // Five cells to a row: 5 rows give cells 0 to 24.
    for (int cell = 0; cell < rows * 5; ++cell)
        every.push_back(cell);
    auto grid = BingoUtils::createPatten(every, radius, dx, dy, rows, 0xFFFFFF);
    grid->setAlpha(0.35);
    preview->addChild(grid);
    // Added after the grid so that the coloured dots lie on top.
    if (!cellsLists.empty())
        preview->addChild(BingoUtils::createPatten(cellsLists.front(), radius, dx, dy, rows, colour));
    preview->setX(positions[0]);
    preview->setY(positions[1]);
    preview->setEnabled(false);
    return preview;
}

}  // namespace bingo
