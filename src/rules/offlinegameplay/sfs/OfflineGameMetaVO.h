#pragma once

#include <deque>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

class OfflineSFSRandom;

// The mode in force for one local round: card shape, number pools, call limit, start wait,
// difficulty and the rules by which boosters are handed out.
class OfflineGameMetaVO {
public:
    static constexpr int DIFFICULTY_AMEATURE = 0;
    static constexpr int DIFFICULTY_MODERATE = 1;
    static constexpr int DIFFICULTY_EXPERT = 2;
    static constexpr int DIFFICULTY_REGULAR = 3;
    static constexpr int BOOSTER_KINDS = 9;

    OfflineGameMetaVO();

    // Applies one mode record; a missing (non-object) record keeps every default.
    void init(const platform::Value& mode, OfflineSFSRandom& random);
    // The next booster id, or 0 when the override queue and every quota are used up.
    int getNewBooster(OfflineSFSRandom& random);
    void updateAllowedBoostersList();

    int numCols() const { return _numCols; }
    int numRows() const { return _numRows; }
    int sourceNumbersPerCol() const { return _sourceNumbersPerCol; }
    int cardCost() const { return _cardCost; }
    void setCardCost(int cost) { _cardCost = cost; }
    // The room's own card grid, over the mode's.
    void setGrid(int numCols, int numRows) {
        _numCols = numCols;
        _numRows = numRows;
    }
    int daubXP() const { return _daubXP; }
    int maxNumbersToBeCalled() const { return _maxNumbersToBeCalled; }
    int cooldownTimerDelay() const { return _cooldownTimerDelay; }
    void coolDownTimerDelay(int ms) { _cooldownTimerDelay = ms; }
    int gameStartWaitTime() const { return _gameStartWaitTime; }
    int difficultyMode() const { return _difficultyMode; }
    const std::vector<int>& allowedBoosters() const { return _allowedBoosters; }
    const std::vector<int>& boostersQuota() const { return _boostersQuota; }
    bool enableModify() const { return _enableModify; }
    void setEnableModify(bool on) { _enableModify = on; }

private:
    int _numCols = 5;
    int _numRows = 5;
    int _sourceNumbersPerCol = 15;
    int _cardCost = 2;
    int _daubXP = 1;
    int _maxNumbersToBeCalled = 50;
    int _cooldownTimerDelay = 5000;
    int _gameStartWaitTime = 10;
    int _difficultyMode = 0;
    std::vector<int> _boostersQuota{1, 1, 5, 5, 5, 5, 0, 2, 0};
    std::vector<int> _boostersPriority{20, 40, 5, 2, 3, 2, 10, 2, 1};
    std::deque<int> _boostersOrderOverride;
    std::vector<int> _allowedBoosters;
    bool _enableModify = false;
};

}  // namespace bingo
