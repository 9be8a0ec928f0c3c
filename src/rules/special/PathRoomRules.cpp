/*
 * Deals the hidden sets of the two walker rooms and checks claimed routes against them. Both deals
 * draw a start and a far cell from startAndEnd, then scatter axes or gifts over a fresh shuffle.
 * Both judges first check the route's ends or stops, then build a grid of open cells with openGrid
 * and let stepsHold test each step. The A* class serves only as that grid here; no path is
 * searched for, so a valid route need not be the shortest.
 */
#include "rules/special/PathRoomRules.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "rules/special/SplRoomGenAStar.h"

namespace bingo {

namespace {

constexpr int OPEN = 1;

// Side steps without diagonals: cells 0 and 13 lie at column 0, row 0 and column 2, row 3, so they
// are 2 + 3 = 5 apart.
int distance(int a, int b) {
    return std::abs(a / PathRoomRules::ROWS - b / PathRoomRules::ROWS) +
           std::abs(a % PathRoomRules::ROWS - b % PathRoomRules::ROWS);
}

std::vector<int> shuffledCells(std::mt19937& random) {
    std::vector<int> cells(PathRoomRules::CELLS);
    std::iota(cells.begin(), cells.end(), 0);
    std::shuffle(cells.begin(), cells.end(), random);
    return cells;
}

// A start and an end at least MIN_DISTANCE apart.
std::pair<int, int> startAndEnd(std::mt19937& random) {
    const auto cells = shuffledCells(random);
    const int start = cells[0];
    // The start itself is in the list but fails at distance 0. Even from the centre cell a corner
    // is 4 steps away, so with a minimum of 3 this loop always finds a partner. Raising
    // MIN_DISTANCE above 4 would let the fallback below be reached.
    for (int cell : cells)
        if (distance(start, cell) >= PathRoomRules::MIN_DISTANCE) return {start, cell};
    return {start, cells[1]};
}

// The card's grid: open cells weigh 1, closed ones keep 100.
SplRoomGenAStar openGrid(const std::function<bool(int)>& open) {
    SplRoomGenAStar search(PathRoomRules::CELLS / PathRoomRules::ROWS, PathRoomRules::ROWS);
    for (int pos = 0; pos < PathRoomRules::CELLS; ++pos)
        if (open(pos)) search.grid().setNodeWeight(pos / PathRoomRules::ROWS, pos % PathRoomRules::ROWS, OPEN);
    return search;
}

// A cell for which the grid returns no node counts as closed.
bool openAt(const SplRoomGenAStar& search, int column, int row) {
    const auto* node = search.grid().getNodeAt(column, row);
    return node && node->nodeWeight() <= static_cast<int>(SplRoomGenAStar::DEFAULT_WEIGHT_LIMIT);
}

// Every cell on the grid and open, every step between neighbours as the search would take it.
std::string stepsHold(const SplRoomGenAStar& search, const std::vector<int>& route) {
    for (std::size_t i = 0; i < route.size(); ++i) {
        const int pos = route[i];
        if (pos < 0 || pos >= PathRoomRules::CELLS) return "the route leaves the card";
        const int c = pos / PathRoomRules::ROWS, r = pos % PathRoomRules::ROWS;
        if (!openAt(search, c, r)) return "the route crosses a closed cell";
        // The first cell has no step leading to it, so it is only checked for being on the card
        // and open.
        if (i == 0) continue;
        // The previous cell passed the range check in the last round, so it can be split without
        // another one.
        const int pc = route[i - 1] / PathRoomRules::ROWS, pr = route[i - 1] % PathRoomRules::ROWS;
        // Staying on the same cell is refused as well, but returning to a cell later in the route
        // is allowed.
        if (std::abs(c - pc) > 1 || std::abs(r - pr) > 1 || (c == pc && r == pr))
            return "the route jumps between cells that do not touch";
        // A diagonal step from cell 0 to cell 6 needs cells 5 and 1 open, the two that touch both.
        if (c != pc && r != pr && (!openAt(search, c, pr) || !openAt(search, pc, r)))
            return "the route cuts a closed corner";
    }
    return {};
}

}  // namespace

PathRoomRules::HiddenSets PathRoomRules::dealMiner(std::mt19937& random) {
    const auto [start, chest] = startAndEnd(random);
    std::vector<int> set1(CELLS, 0);
    int axes = 0;
    // At most two of the 25 cells are skipped, so there is always room for all four axes.
    for (int cell : shuffledCells(random)) {
        if (axes == AXES_PER_CARD) break;
        if (cell == start || cell == chest) continue;
        set1[static_cast<std::size_t>(cell)] = AXE;
        ++axes;
    }
    // The order matters: judgeMinerRoute reads entry 0 as the start and entry 1 as the chest.
    return {set1, {start, chest}};
}

PathRoomRules::HiddenSets PathRoomRules::dealGifts(std::mt19937& random) {
    const auto [start, end] = startAndEnd(random);
    std::vector<int> set1(CELLS, 0);
    set1[static_cast<std::size_t>(start)] = CODE_START;
    set1[static_cast<std::size_t>(end)] = CODE_END;
    int gifts = 0;
    // The start, its up to four side neighbours and the end are passed over, which leaves at least
    // 19 cells for three gifts. A diagonal neighbour of the start is two side steps away and may
    // hold a gift.
    for (int cell : shuffledCells(random)) {
        if (gifts == GIFTS_PER_CARD) break;
        // Not beside the start: each gift is dug for.
        if (set1[static_cast<std::size_t>(cell)] != 0 || distance(cell, start) < 2) continue;
        // Gives codes 3 to 5; kinds are drawn independently, so a card may hold the same one
        // twice.
        set1[static_cast<std::size_t>(cell)] = CODE_FIRST_GIFT + static_cast<int>(random() % GIFT_KINDS);
        ++gifts;
    }
    // This room keeps everything in the first set; the second is filled with zeros.
    return {set1, std::vector<int>(CELLS, 0)};
}

std::string PathRoomRules::judgeMinerRoute(const std::vector<int>& set2, const std::function<bool(int)>& marked,
                                           const std::vector<int>& route) {
    // Must come before the two reads below, which rely on exactly two entries.
    if (set2.size() != 2) return "the card has no start and chest";
    const int start = set2[0], chest = set2[1];
    if (route.size() < 2 || route.front() != start || route.back() != chest)
        return "the route does not lead from the start to the chest";
    // The start and the chest are open without a mark; every other cell on the route needs one.
    auto search = openGrid([&](int pos) { return pos == start || pos == chest || marked(pos); });
    return stepsHold(search, route);
}

std::string PathRoomRules::judgeGiftRoute(const std::vector<int>& set1, const std::function<bool(int)>& marked,
                                          const std::vector<int>& route) {
    if (set1.size() != static_cast<std::size_t>(CELLS)) return "the card has no gift codes";
    const auto start = std::find(set1.begin(), set1.end(), CODE_START);
    if (start == set1.end()) return "the card has no start";
    std::vector<int> gifts;
    for (int pos = 0; pos < CELLS; ++pos)
        if (set1[static_cast<std::size_t>(pos)] >= CODE_FIRST_GIFT) gifts.push_back(pos);
    if (route.empty() || route.front() != static_cast<int>(start - set1.begin()))
        return "the route does not begin on the start";
    // Gifts may be visited in any order, and the route may end on any open cell.
    for (int gift : gifts)
        if (std::find(route.begin(), route.end(), gift) == route.end()) return "the route misses a gift";
    // The end is ruled out before the mark is looked at, so marking it does not open it. Being
    // closed, it also blocks diagonal steps past its corner. The start and the gifts are open
    // without a mark.
    auto search = openGrid([&](int pos) {
        const int code = set1[static_cast<std::size_t>(pos)];
        return code != CODE_END && (code == CODE_START || code >= CODE_FIRST_GIFT || marked(pos));
    });
    return stepsHold(search, route);
}

}  // namespace bingo
