#pragma once

#include <utility>
#include <vector>

namespace bingo {

// What has happened to one card in a round: the daubed positions in order with their values,
// and the boosters placed on it. Holds the bingo test, so the card model and the game servers
// judge a card by the same rule.
class CardMarks {
public:
    using BoosterPair = std::pair<int, int>;  // (position, booster id); position -1 = whole card

    // Records a daub; false (and nothing recorded) when the position was daubed before.
    bool addMarkedNum(int pos, int number);
    bool hasMarked(int pos) const;
    void pushBooster(int pos, int boosterId);
    // Id of the first booster recorded at pos; -1 when none.
    int getBoosterAt(int pos) const;
    // Daubed, or the first booster at the position is a free cell.
    bool countsAsMarked(int pos) const;
    bool hasMarkedPattern(const std::vector<int>& cells) const;
    // The first pattern of at least 2 cells whose every cell counts as marked makes a bingo.
    bool hasABingo(const std::vector<std::vector<int>>& patterns) const;
    void clear();

    const std::vector<int>& daubSequences() const { return daubSequences_; }
    const std::vector<int>& markedNumbers() const { return markedNumbers_; }
    const std::vector<BoosterPair>& boosters() const { return boosters_; }

private:
    std::vector<int> daubSequences_;
    std::vector<int> markedNumbers_;
    std::vector<BoosterPair> boosters_;
};

}  // namespace bingo
