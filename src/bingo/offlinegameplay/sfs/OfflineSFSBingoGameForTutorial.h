#pragma once

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"

namespace bingo {

// The first-session round: never stored, the fixed tutorial card and calling order (room "11"
// keeps its rendezvous order), and the game screen's hints after every called number. While the
// tutorial walks the player through a called number, the round holds: after calls 1 to 3, and 4
// and 5 outside the special-room tutorial, it calls nothing more until the tutorial's user
// action says the daub step has passed.
class OfflineSFSBingoGameForTutorial : public OfflineSFSBingoGame {
public:
    // Against the tutorial card it completes the card's first column by the eleventh call.
    static const std::vector<int>& TUTORIAL_NUMBERS();
    // A hold no tutorial releases (no tutorial running) ends by itself after this long.
    static constexpr double HOLD_LIMIT_MS = 8000;

    using OfflineSFSBingoGame::OfflineSFSBingoGame;

    void tutorialUserAction() override { _waitingForUserAction = false; }
    void cleanUp() override;
    bool waitingForUserAction() const { return _waitingForUserAction; }

protected:
    std::vector<int> replaceCallingOrder(std::vector<int> order) override;
    void afterNumberCalled() override;
    bool holding(double clientTime) override;

private:
    bool _waitingForUserAction = false;
    double _holdSince = 0;
};

}  // namespace bingo
