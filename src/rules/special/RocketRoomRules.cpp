/*
 * Works out a rocket's straight flight between two cells and checks a reported one. flight turns
 * both cell numbers into column and row, picks step, type and angle from the line they share, and
 * walks from rocket to target. judgeFlight is given no target, so it rebuilds the flight to one
 * marked cell after another until one explains the report.
 */
#include "rules/special/RocketRoomRules.h"

#include <algorithm>
#include <cstdlib>

namespace bingo {

std::optional<RocketRoomRules::Flight> RocketRoomRules::flight(int rocket, int target) {
    if (!validCell(rocket) || !validCell(target) || rocket == target) return std::nullopt;
    const int c1 = rocket / ROWS, r1 = rocket % ROWS;
    const int c2 = target / ROWS, r2 = target % ROWS;
    Flight f{};
    int cells = 0;
    if (c2 == c1) {
        const bool up = r2 < r1;
        f = {up ? -1 : 1, TYPE_VERTICAL, up ? ROCKET_DIR_UP : ROCKET_DIR_DOWN, {}};
        cells = std::abs(r2 - r1) + 1;
    } else if (r2 == r1) {
        const bool right = c2 > c1;
        f = {right ? ROWS : -ROWS, TYPE_HORIZONTAL, right ? ROCKET_DIR_RIGHT : ROCKET_DIR_LEFT, {}};
        cells = std::abs(c2 - c1) + 1;
    } else if (std::abs(c2 - c1) == std::abs(r2 - r1)) {
        const bool right = c2 > c1;
        // Rows grow downwards and neighbouring columns lie ROWS apart, so a diagonal step is one
        // column plus or minus one row. From cell 5 to 15 (column 1 row 1 to column 3 row 3) the
        // step is 5 and the walk is 5, 10, 15.
        if (r2 > r1)
            f = {right ? ROWS + 1 : 1 - ROWS,
                 TYPE_DIAGONAL_DOWN,
                 right ? ROCKET_DIR_DOWN_RIGHT : ROCKET_DIR_DOWN_LEFT,
                 {}};
        else
            f = {right ? ROWS - 1 : -ROWS - 1, TYPE_DIAGONAL_UP, right ? ROCKET_DIR_UP_RIGHT : ROCKET_DIR_UP_LEFT, {}};
        cells = std::abs(c2 - c1) + 1;
    } else {
        return std::nullopt;
    }
    for (int i = 0, pos = rocket; i < cells; ++i, pos += f.step)
        f.walk.push_back(pos);
    return f;
}

std::string RocketRoomRules::judgeFlight(int rocket, const std::vector<int>& positions, int pathType,
                                         const std::vector<bool>& marked) {
    const auto isMarked = [&marked](int pos) {
        return pos >= 0 && static_cast<std::size_t>(pos) < marked.size() && marked[static_cast<std::size_t>(pos)];
    };
    if (!validCell(rocket) || !isMarked(rocket)) return "the rocket is on no marked cell";
    if (positions.empty()) return "the rocket marked nothing";
    // The marks must be those from before the flight, or the cells the rocket has just marked
    // would be refused here.
    for (int p : positions)
        if (!validCell(p) || isMarked(p)) return "a reported cell is off the card or marked already";
    for (int target = 0; target < CELLS; ++target) {
        const auto f = flight(rocket, target);
        if (!f || f->pathType != pathType || !isMarked(target)) continue;
        const bool covers = std::all_of(positions.begin(), positions.end(), [&](int p) {
            return p != rocket && std::find(f->walk.begin(), f->walk.end(), p) != f->walk.end();
        });
        if (covers) return {};
    }
    return "the cells lie on no flight of the rocket";
}

}  // namespace bingo
