#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGameForTutorial.h"

#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"

namespace bingo {

const std::vector<int>& OfflineSFSBingoGameForTutorial::TUTORIAL_NUMBERS() {
    static const std::vector<int> numbers{10, 12, 8,  28, 4,  37, 40, 6,  58, 72, 13, 46, 63, 15, 62,
                                          49, 32, 11, 18, 1,  34, 75, 51, 17, 43, 64, 74, 70, 55, 45,
                                          67, 71, 27, 35, 44, 36, 60, 54, 7,  61, 29, 42, 9,  48, 3,
                                          21, 19, 69, 2,  30, 22, 5,  14, 50, 38, 16, 57, 23, 31};
    return numbers;
}

std::vector<int> OfflineSFSBingoGameForTutorial::replaceCallingOrder(std::vector<int>) {
    return TUTORIAL_NUMBERS();
}

// The tutorial follows calls 1 to 5 with its steps (the special-room one stops at the 4th), each
// ending in a user action; a player who has already won needs no more waiting.
void OfflineSFSBingoGameForTutorial::afterNumberCalled() {
    const auto calls = state().numberCallingHistory.size();
    if (state().userBingosCount > 0) {
        _waitingForUserAction = false;
    } else if (calls <= 3 || (calls <= 5 && !host().tutorialSpecialRoomMode())) {
        _waitingForUserAction = true;
        _holdSince = host().clientTime();
    }
    host().runTutorialHints(*this);
}

void OfflineSFSBingoGameForTutorial::cleanUp() {
    host().stopTutorialHints();
    OfflineSFSBingoGame::cleanUp();
}

bool OfflineSFSBingoGameForTutorial::holding(double clientTime) {
    if (_waitingForUserAction && (state().userBingosCount > 0 || clientTime - _holdSince >= HOLD_LIMIT_MS)) {
        _waitingForUserAction = false;
    }
    return _waitingForUserAction;
}

}  // namespace bingo
