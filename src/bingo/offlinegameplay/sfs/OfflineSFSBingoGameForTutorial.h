#pragma once

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"

namespace bingo {

// The first-session round: never stored, the fixed tutorial card and calling order (room "11"
// keeps its rendezvous order), and the game screen's hints after every called number.
class OfflineSFSBingoGameForTutorial : public OfflineSFSBingoGame {
public:
    // Against the tutorial card it completes the card's first column by the eleventh call.
    static const std::vector<int>& TUTORIAL_NUMBERS();

    using OfflineSFSBingoGame::OfflineSFSBingoGame;

protected:
    std::vector<int> replaceCallingOrder(std::vector<int> order) override;
    void afterNumberCalled() override;
};

}  // namespace bingo
