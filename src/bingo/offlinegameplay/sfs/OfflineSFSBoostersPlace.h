#pragma once

#include <memory>

#include "bingo/offlinegameplay/sfs/BoostersPlacer.h"

namespace bingo {

// Places the booster the round has ready on each of the user's cards, by the placer of its id.
class OfflineSFSBoostersPlace {
public:
    static constexpr int TYPE_INITIAL_FREE = OfflineSFSBoosterPlacement::TYPE_INITIAL_FREE;
    static constexpr int TYPE_USE_IN_GAME = OfflineSFSBoosterPlacement::TYPE_USE_IN_GAME;

    OfflineSFSBoostersPlace(OfflineSFSHost& host, OfflineSFSBingoGame& game) : _host(host), _game(game) {}

    // Per card, the placements made; ids without a placer give an empty list per card.
    const BoostersPlacer::PerCard& place(int boosterId);
    // Per card, one extra record per placement.
    const std::vector<std::vector<platform::Value>>& extraData() const { return _placer->extraData(); }

private:
    std::unique_ptr<BoostersPlacer> getPlacerType(int boosterId);

    OfflineSFSHost& _host;
    OfflineSFSBingoGame& _game;
    std::unique_ptr<BoostersPlacer> _placer;
};

}  // namespace bingo
