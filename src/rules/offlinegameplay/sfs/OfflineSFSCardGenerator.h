#pragma once

#include <string>
#include <vector>

#include "rules/offlinegameplay/sfs/OfflineSFSCardData.h"

namespace bingo {

class OfflineGameMetaVO;
class OfflineSFSRandom;
class OfflineSFSSavedDataState;

// Deals the cards of one local round. One generator per round: its number pools are made on the
// first card and shared by every card of the round.
class OfflineSFSCardGenerator {
public:
    // What shapes the cards besides the mode and chance.
    struct Setup {
        std::string roomXmlId;
        bool newPlayer = false;
        // The saved round, when the round keeps one: the dealt chest and coins go there.
        OfflineSFSSavedDataState* stateCache = nullptr;
    };

    // The fixed card of a brand-new player, column by column.
    static const std::vector<int>& newPlayerNumbers();
    // The five column groups of room "11"'s rendezvous card.
    static const std::vector<std::vector<int>>& rendezvousGroups();

    std::vector<OfflineSFSCardData> getCards(int count, const OfflineGameMetaVO& meta, const Setup& setup,
                                             OfflineSFSRandom& random);

    // 0 when the round has no rendezvous card, else its index + 1.
    int dummyRendezovousCard() const { return _dummyRendezovousCard; }
    const std::vector<int>& dummyrendezvousCardData() const { return _dummyrendezvousCardData; }

protected:
    OfflineSFSCardData generateCardData(int cardIndex, const OfflineGameMetaVO& meta, const Setup& setup,
                                        OfflineSFSRandom& random);
    std::vector<std::vector<int>> getSourceNumbersPool(const OfflineGameMetaVO& meta, OfflineSFSRandom& random);
    OfflineSFSCardData& assignCardItemId(OfflineSFSCardData& card, const Setup& setup, OfflineSFSRandom& random);

private:
    std::vector<std::vector<int>> _sourceNumbers;
    bool _poolsMade = false;
    int _dummyRendezovousCard = 0;
    std::vector<int> _dummyrendezvousCardData;
};

}  // namespace bingo
