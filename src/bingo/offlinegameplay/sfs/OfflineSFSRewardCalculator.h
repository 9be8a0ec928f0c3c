#pragma once

#include "bingo/offlinegameplay/sfs/OfflineSFSClientCommunicator.h"

namespace bingo {

class OfflineBingoSFSManager;

// The rewards step that closes a local round: sums what the cards won, reports it to the game
// server ("rae30"), sends the summary to the client ("rae25") and ends the round.
class OfflineSFSRewardCalculator : public OfflineSFSClientCommunicator {
public:
    OfflineSFSRewardCalculator(OfflineSFSHost& host, OfflineBingoSFSManager& manager)
        : OfflineSFSClientCommunicator(host),
          _manager(manager) {}

    void calculate(int gameId);

private:
    OfflineBingoSFSManager& _manager;
};

}  // namespace bingo
