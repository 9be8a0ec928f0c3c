/*
 * Turns marked cells into digs and pounds, and steps a block through its looks one dig at a time.
 * blockAfter() starts from the kind's current frame and feeds the look each dig() leaves into the
 * next. deal() hides the axes and nuggets that digsEarned() and poundsFound() later add up, and
 * judgeClaim() compares the digs earned with TOTAL_DIGS.
 */
#include "rules/special/DigBlocksRules.h"

#include <algorithm>
#include <numeric>

namespace bingo {

namespace {

int typeAt(const std::vector<int>& types, int cell) {
    return cell >= 0 && static_cast<std::size_t>(cell) < types.size() ? types[static_cast<std::size_t>(cell)] : 0;
}

// The frame sand art shows with d digs left before the dig (2 or more).
int sandFrame(int digsLeft) {
    return std::min(4, std::max(1, 6 - digsLeft));
}

// Sand art taking over a block with this many digs left.
DigBlocksRules::BlockLook turnedToSand(int digsLeft) {
    // The count here is the one after the dig, hence 5 where sandFrame() has 6: stone turning with
    // 2 left takes frame 3, rock with 1 left frame 4.
    return {DigBlocksRules::TYPE_SAND, std::min(4, std::max(1, 5 - digsLeft)), digsLeft};
}

}  // namespace

int DigBlocksRules::bonusDigs(int cellType) {
    if (cellType == CELL_AXE_DOUBLE) return 1;
    return cellType == CELL_AXE_TRIPPLE ? 2 : 0;
}

int DigBlocksRules::pounds(int cellType) {
    if (cellType == CELL_POUND_2) return 2;
    return cellType == CELL_POUND_3 ? 3 : 0;
}

DigBlocksRules::DigStep DigBlocksRules::dig(int digs, const BlockLook& look) {
    const int d = look.digsLeft;
    if (d <= 1) return {5, true, {look.art, 5, 0}};
    if (look.art == TYPE_SAND) return {sandFrame(d), false, {TYPE_SAND, sandFrame(d), d - 1}};
    if (look.art == TYPE_STONE) {
        // digs is the block's full count, not what is left: a stone of 4 shows 3, then 4, where it
        // turns to sand with 2 left.
        const int frame = 3 + (digs - d);
        if (frame == 4) return {frame, true, turnedToSand(d - 1)};
        return {frame, false, {TYPE_STONE, frame, d - 1}};
    }
    // A rock of 5 shows 2, 3, 4, 5 and turns to sand on the last of these, with 1 dig left.
    const int frame = 2 + (digs - d);
    if (d - 1 < 2) return {frame, false, turnedToSand(d - 1)};
    return {frame, false, {TYPE_ROCK, frame, d - 1}};
}

DigBlocksRules::BlockLook DigBlocksRules::blockAfter(int kind, int digs, int dug) {
    BlockLook look{kind, currentFrame(kind), digs};
    for (int i = 0; i < dug && !look.gone(); ++i)
        look = dig(digs, look).after;
    return look;
}

int DigBlocksRules::digsEarned(const std::vector<int>& types, const std::vector<int>& marked) {
    int digs = 0;
    // A plain cell, a CELL_AXE_DOUBLE and a CELL_AXE_TRIPPLE earn 1 + 2 + 3 = 6 digs.
    for (int cell : marked)
        digs += 1 + bonusDigs(typeAt(types, cell));
    return digs;
}

int DigBlocksRules::poundsFound(const std::vector<int>& types, const std::vector<int>& marked) {
    int found = 0;
    for (int cell : marked)
        found += pounds(typeAt(types, cell));
    return found;
}

std::vector<int> DigBlocksRules::deal(std::mt19937& random) {
    std::vector<int> cells(CELLS);
    std::iota(cells.begin(), cells.end(), 0);
    std::shuffle(cells.begin(), cells.end(), random);
    std::vector<int> set(CELLS, CELL_NORMAL);
    std::uniform_int_distribution<int> some(1, 2);
    // Axes first, then nuggets, each on its own cell.
    std::size_t next = 0;
    // next only moves forward, so no cell is dealt twice; the counts add up to 4 to 7 cells, well
    // within the 25.
    for (int type : {CELL_AXE_DOUBLE, CELL_AXE_TRIPPLE, CELL_POUND_2, CELL_POUND_3})
        for (int n = type == CELL_AXE_TRIPPLE ? 1 : some(random); n > 0; --n)
            set[static_cast<std::size_t>(cells[next++])] = type;
    return set;
}

std::string DigBlocksRules::judgeClaim(const std::vector<int>& types, const std::vector<int>& marked) {
    if (static_cast<int>(types.size()) != CELLS) return "the card has no blocks to dig";
    const int digs = digsEarned(types, marked);
    if (digs < TOTAL_DIGS) return "the marks dig " + std::to_string(digs) + " of the blocks' 13 digs";
    return {};
}

}  // namespace bingo
