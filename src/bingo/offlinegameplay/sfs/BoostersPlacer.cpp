/*
 * Supplies the shared steps of placing a booster. start sizes the per-card lists and collects the
 * available cells, a subclass then adds placements, and updateExtraData builds one data object for
 * each of them. The lists share the card index, so start must run before the other steps.
 */
#include "bingo/offlinegameplay/sfs/BoostersPlacer.h"

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"

namespace bingo {

void BoostersPlacer::start(int boosterId) {
    _boosterId = boosterId;
    const auto count = static_cast<std::size_t>(_game.userCardsCount());
    _placements.assign(count, {});
    _availablePositions.assign(count, {});
    _extraData.assign(count, {});
    for (std::size_t i = 0; i < count; ++i) {
        // A missing card keeps an empty cell list, so placeOnOneCell passes over it.
        if (const OfflineSFSCardData* card = _game.getCard(static_cast<int>(i))) {
            _availablePositions[i] = card->getFreePositionsForBooster(boosterId, _game.state().numberCallingHistory);
        }
    }
}

void BoostersPlacer::updateExtraData() {
    for (std::size_t i = 0; i < _placements.size(); ++i) {
        _extraData[i].clear();
        for (std::size_t k = 0; k < _placements[i].size(); ++k) {
            // Keeps _extraData[i][k] paired with _placements[i][k].
            _extraData[i].push_back(platform::Value::object());
        }
    }
}

void BoostersPlacer::placeOnOneCell() {
    for (std::size_t i = 0; i < _placements.size(); ++i) {
        auto& available = _availablePositions[i];
        if (!available.empty()) {
            _placements[i].push_back({OfflineSFSBoosterPlacement::TYPE_USE_IN_GAME, _boosterId,
                                      available[_host.random().index(available.size())]});
        }
    }
}

void BoostersPlacer::placeCardWide() {
    for (auto& card : _placements) {
        // Position -1 stands for the whole card instead of a cell.
        card.push_back({OfflineSFSBoosterPlacement::TYPE_USE_IN_GAME, _boosterId, -1});
    }
}

}  // namespace bingo
