/*
 * Replays a card's marks to find where the diver ends and what his chest holds. For each mark that
 * reveals an item, play() flags the cell, lets move() carry the diver, and then shoots the cell
 * shotColumn() picks, which need not be the one just revealed. target() reads the coin goal from
 * the room's settings.
 */
#include "rules/special/DiverRoomRules.h"

#include <cmath>

namespace bingo {

DiverRoomRules::Move DiverRoomRules::move(int row, int dir, int value) {
    Move out{row, dir, {}};
    if (value == PEARL || !hidesItem(value) || !validRow(row)) return out;
    // The direction changes when he leaves an edge row, not when he reaches it: from row 3 going
    // down, 3 coins give the path 4, 3, 2.
    for (int coin = 0; coin < value; ++coin) {
        if (out.row == TOP_ROW) {
            out.row = TOP_ROW + 1;
            out.dir = DIR_DOWN;
        } else if (out.row == BOTTOM_ROW) {
            out.row = BOTTOM_ROW - 1;
            out.dir = DIR_UP;
        } else {
            out.row += out.dir == DIR_DOWN ? 1 : -1;
        }
        out.path.push_back(out.row);
    }
    return out;
}

int DiverRoomRules::shotColumn(const std::vector<bool>& flagged, int row) {
    if (!validRow(row)) return NO_TARGET;
    for (int column = COLUMNS - 1; column >= 0; --column) {
        const auto cell = static_cast<std::size_t>(column * ROWS + row);
        if (cell < flagged.size() && flagged[cell]) return column;
    }
    return NO_TARGET;
}

int DiverRoomRules::target(const platform::Value& extra) {
    const auto value = extra.get(TARGET_KEY);
    if (!value.isNumber()) return -1;
    const double d = value.toNumber();
    // The range is checked before the cast, since converting a double too large for int is
    // undefined.
    if (!std::isfinite(d) || d != std::floor(d) || d < 1 || d > 1e6) return -1;
    return static_cast<int>(d);
}

DiverRoomRules::Play DiverRoomRules::play(const std::vector<int>& values, int startRow, const std::vector<int>& marks,
                                          int target) {
    Play out;
    out.row = startRow;
    out.dir = startDirection(startRow);
    if (values.size() != static_cast<std::size_t>(CELLS) || !validRow(startRow)) return out;
    for (int cell : marks) {
        if (out.reached) break;
        // Counted before the checks below, so skipped marks are included.
        ++out.marksPlayed;
        if (cell < 0 || cell >= CELLS) continue;
        const int value = values[static_cast<std::size_t>(cell)];
        if (!hidesItem(value)) continue;
        // Flagged before the shot, so the item just revealed can be the one hit.
        out.flagged[static_cast<std::size_t>(cell)] = true;
        const auto moved = move(out.row, out.dir, value);
        out.row = moved.row;
        out.dir = moved.dir;
        const int column = shotColumn(out.flagged, out.row);
        // Items left unshot keep their flags and can be hit after a later reveal.
        if (column == NO_TARGET) continue;
        const auto hit = static_cast<std::size_t>(column * ROWS + out.row);
        out.flagged[hit] = false;
        if (values[hit] == PEARL) {
            ++out.pearls;
            continue;
        }
        // Coins arrive one by one; the one that reaches the target ends the card's play.
        for (int coin = 0; coin < values[hit]; ++coin) {
            ++out.coins;
            if (target >= 1 && out.coins >= target) {
                out.reached = true;
                break;
            }
        }
    }
    return out;
}

}  // namespace bingo
