#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The rules of the carnival's solo game, shared by the rooms that play it and the back end that
// deals the card, keeps the progress and judges the claim. A cell position counts column by
// column (column x rows + row) on the 5 x 5 card.
class CarnivalRules {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 5;
    static constexpr int CELLS = COLUMNS * ROWS;
    // Plain daubs that fill the booster meter once.
    static constexpr int DAUBS_PER_BOOSTER = 3;
    // The duck-hunt card's ducks, one a column.
    static constexpr int DUCKS = COLUMNS;
    // The merry-go-round's ring of horses and the slots its window shows.
    static constexpr int HORSES = 10;
    static constexpr int WINDOW_SLOTS = 5;

    // The progress of one game: every marked cell in marking order, and the booster free cells
    // among them in order of use.
    struct Progress {
        std::vector<int> daubSeq;
        std::vector<int> booster;
        int plainDaubs() const { return static_cast<int>(daubSeq.size() - booster.size()); }
        bool operator==(const Progress&) const = default;
    };
    // {"daub_seq": [...], "booster": [...]} as an object or its JSON text. Nullopt when it is not
    // that, when a position is off the card or marked twice, or when a booster cell is not among
    // the marks or not in their order.
    static std::optional<Progress> parseProgress(const platform::Value& gameData);
    static platform::Value progressValue(const Progress& progress);
    // True when after continues before: the same marks in the same order, then more.
    static bool extends(const Progress& before, const Progress& after);
    // True when every booster cell follows at least DAUBS_PER_BOOSTER plain daubs made since the
    // previous one, as the meter fills.
    static bool boostersEarned(const Progress& progress);
    // Plain daubs the meter has counted since the last booster cell (capped at the full meter).
    static int meterDaubs(const Progress& progress);

    // One threshold of a price: a bingo with at most `daubs` plain daubs pays `reward`.
    struct Threshold {
        int daubs = 0;
        platform::Value reward;
    };
    // The thresholds of "win_data" under the price, ascending; thresholds that are no whole
    // number or whose reward is no object are left out.
    static std::vector<Threshold> thresholds(const platform::Value& config, std::int64_t price);
    // The first threshold (ascending) at or above the plain daubs; nullopt when the bingo took
    // more daubs than the largest one.
    static std::optional<Threshold> thresholdFor(const std::vector<Threshold>& thresholds, int plainDaubs);
    // A configuration value keyed by price ("daub_xp", "rwd_multi"); 0 when absent.
    static double perPrice(const platform::Value& config, const char* key, std::int64_t price);
    // The offered prices; empty when the configuration has none.
    static std::vector<std::int64_t> prices(const platform::Value& config);

    // Duck hunt: the columns in which a target cell is marked.
    static int ducksShot(const std::vector<int>& targets, const Progress& progress);

    // Merry-go-round: the steps that bring a red horse standing in firstRedSlot into the box slot.
    static int exactSteps(int boxSlot, int firstRedSlot);
    // The steps of one turn: a win turns exact + 5; a miss turns draw (1 to 4), one more when the
    // draw equals exact, + 5, so that no red horse stops in the box.
    static int turnSteps(bool win, int exact, int draw);
    // Whole seconds a turn of that many steps lasts.
    static int turnSeconds(int steps) { return steps / 2; }
};

}  // namespace bingo
