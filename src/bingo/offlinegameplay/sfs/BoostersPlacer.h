#pragma once

#include <vector>

#include "platform/value/Value.h"
#include "rules/offlinegameplay/sfs/OfflineSFSBoosterPlacement.h"

namespace bingo {

class OfflineSFSBingoGame;
class OfflineSFSHost;

// Places one booster on every card of the round. The base places nothing; subclasses place by
// their booster's rule on each card's available cells (not called, not marked, no booster).
class BoostersPlacer {
public:
    using PerCard = std::vector<std::vector<OfflineSFSBoosterPlacement>>;

    BoostersPlacer(OfflineSFSHost& host, OfflineSFSBingoGame& game) : _host(host), _game(game) {}
    virtual ~BoostersPlacer() = default;
    BoostersPlacer(const BoostersPlacer&) = delete;
    BoostersPlacer& operator=(const BoostersPlacer&) = delete;

    virtual void start(int boosterId);
    virtual void updateExtraData();

    const PerCard& placements() const { return _placements; }
    const std::vector<std::vector<platform::Value>>& extraData() const { return _extraData; }

protected:
    // One uniformly chosen available cell per card, when it has one.
    void placeOnOneCell();
    // One card-wide placement per card.
    void placeCardWide();

    OfflineSFSHost& _host;
    OfflineSFSBingoGame& _game;
    int _boosterId = 0;
    std::vector<std::vector<int>> _availablePositions;
    PerCard _placements;
    std::vector<std::vector<platform::Value>> _extraData;
};

}  // namespace bingo
