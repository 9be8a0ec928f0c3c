#pragma once

#include <vector>

namespace bingo {

// The round state record shared by the round, its request handlers and its bots.
class OfflineSFSGameStateVO {
public:
    // "ga_state" values on the wire.
    static constexpr int STATE_START_TIMER = 2;
    static constexpr int STATE_GAME_ACTIVE = 3;
    static constexpr int STATE_END_TIMER = 4;
    static constexpr int STATE_CALCULATING_REWARDS = 6;
    static constexpr int STATE_ROUND_END = 7;

    int daubCounter = 0;
    std::vector<int> numberCallingHistory;
    int booster = 0;
    int totalPlayers = 0;
    int bingosLeft = 0;
    int totalCards = 0;
    std::vector<int> draw5Numbers;
    int userBingosCount = 0;

    // 0, 1, 2 ... in the order of the round's bingos, bots and user alike.
    int getNewRank() { return _rankCounter++; }
    int rankCounter() const { return _rankCounter; }
    void setRankCounter(int n) { _rankCounter = n; }

private:
    int _rankCounter = 0;
};

}  // namespace bingo
