/*
 * Fills the popup with random sample rows, drawing the numbers from the given source, or from a
 * randomly seeded generator when none is given.
 */
#include "bingo/vo/popups/PopupVOAchievements.h"

#include <cmath>
#include <random>
#include <string>

namespace bingo {

PopupVOAchievements::PopupVOAchievements(Random random) {
    if (!random) {
        random = [engine = std::mt19937(std::random_device{}()),
                  uniform = std::uniform_real_distribution<double>(0, 1)]() mutable { return uniform(engine); };
    }
    // Gives 1, 2 or 3, or 0 when random returns exactly 0.
    auto k = [&] { return static_cast<int>(std::ceil(random() * 3)); };
    for (int i = 1; i <= SAMPLE_ROWS; ++i) {
        auto row = std::make_shared<PopupVOAchievementsItem>();
        row->name = "Achievement " + std::to_string(i);
        row->desc = "Collect XXX of YYY to complete Achievement " + std::to_string(i);
        row->rewardChips = k() * 77;
        row->rewardCoins = k() * 1253;
        row->minCount = k() * 50;
        row->maxCount = row->minCount + k() * 50;
        // Multiplying before dividing keeps the fraction: minCount 100, maxCount 200 and a draw of
        // 2 give 100 + 200 / 3 = 166, while a draw of 3 gives maxCount exactly and completes the
        // row.
        row->count = row->minCount + (row->maxCount - row->minCount) * k() / 3;
        if (row->completed()) {
            ++_completedCount;
            row->claimed = random() > 0.5;
        }
        _list.push_back(row);
    }
}

}  // namespace bingo
