/*
 * Keeps one card's daubs and boosters and runs the bingo test on them. Daubed positions and their
 * numbers sit in two parallel vectors that only addMarkedNum extends, so the same index in both
 * describes one daub. The pattern tests ask countsAsMarked about each cell, which is how a free
 * cell completes a pattern without a daub.
 */
#include "bingo/models/room/card/CardMarks.h"

#include <algorithm>

#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo {

bool CardMarks::addMarkedNum(int pos, int number) {
    if (hasMarked(pos)) return false;
    daubSequences_.push_back(pos);
    markedNumbers_.push_back(number);
    return true;
}

bool CardMarks::hasMarked(int pos) const {
    return std::find(daubSequences_.begin(), daubSequences_.end(), pos) != daubSequences_.end();
}

void CardMarks::pushBooster(int pos, int boosterId) {
    boosters_.emplace_back(pos, boosterId);
}

int CardMarks::getBoosterAt(int pos) const {
    for (const auto& [at, id] : boosters_)
        if (at == pos) return id;
    return -1;
}

bool CardMarks::countsAsMarked(int pos) const {
    return hasMarked(pos) || PowerupTypes::isFreeCell(getBoosterAt(pos));
}

bool CardMarks::hasMarkedPattern(const std::vector<int>& cells) const {
    return std::all_of(cells.begin(), cells.end(), [this](int pos) { return countsAsMarked(pos); });
}

// The size check matters because all_of is true for an empty list, so an empty pattern would
// otherwise win at once.
bool CardMarks::hasABingo(const std::vector<std::vector<int>>& patterns) const {
    return std::any_of(patterns.begin(), patterns.end(),
                       [this](const std::vector<int>& cells) { return cells.size() >= 2 && hasMarkedPattern(cells); });
}

void CardMarks::clear() {
    daubSequences_.clear();
    markedNumbers_.clear();
    boosters_.clear();
}

}  // namespace bingo
