/*
 * Picks random free cells for each card and marks them on the card as it records the placements.
 * The base start must run first, because it fills the available cells that are filtered and drawn
 * from here.
 */
#include "bingo/offlinegameplay/sfs/BoostersPlacerFreeCells.h"

#include <algorithm>

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"

namespace bingo {

void BoostersPlacerFreeCells::start(int boosterId) {
    BoostersPlacer::start(boosterId);
    const int n = boosterId == PowerupTypes::BSTR_FCLL2 ? 2 : 1;
    const std::vector<int> avoid = _game.player().isNewPlayer() ? _game.selectedPattern() : std::vector<int>{};
    for (std::size_t i = 0; i < _placements.size(); ++i) {
        auto& available = _availablePositions[i];
        // Filtering comes before the draw; a card whose available cells all lie in the selected
        // pattern gets no placement.
        std::erase_if(available, [&](int p) { return std::find(avoid.begin(), avoid.end(), p) != avoid.end(); });
        OfflineSFSCardData* card = _game.getCard(static_cast<int>(i));
        for (int k = 0; k < n && !available.empty() && card != nullptr; ++k) {
            const int p = _host.random().takeAt(available);
            _placements[i].push_back({OfflineSFSBoosterPlacement::TYPE_USE_IN_GAME, boosterId, p});
            card->pushMarkedPos(p, _game.stateCache());
        }
    }
}

}  // namespace bingo
