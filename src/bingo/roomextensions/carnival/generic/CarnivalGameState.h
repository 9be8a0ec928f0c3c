#pragma once

#include <vector>

namespace bingo {

// The progress of one carnival game: every marked cell in marking order (plain daubs and booster
// free cells alike) and the booster free cells among them in order of use.
class CarnivalGameState {
public:
    bool modified = false;
    std::vector<int> daubSeq;
    std::vector<int> boosterCells;

    int daubsCount() const { return static_cast<int>(daubSeq.size()) - static_cast<int>(boosterCells.size()); }
};

}  // namespace bingo
