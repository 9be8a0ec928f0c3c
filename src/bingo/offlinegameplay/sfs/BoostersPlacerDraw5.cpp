/*
 * Draws one value per column once for the whole round, so all cards share it. start records the
 * draw in the game state and adds card-wide placements; updateExtraData later attaches the drawn
 * values to them.
 */
#include "bingo/offlinegameplay/sfs/BoostersPlacerDraw5.h"

#include <algorithm>

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"

namespace bingo {

void BoostersPlacerDraw5::start(int boosterId) {
    BoostersPlacer::start(boosterId);
    _drawn = platform::Value::array();
    const OfflineSFSCardData* first = _game.getCard(0);
    if (first == nullptr) {
        return;
    }
    // In this tutorial case the values come from fixed positions of the first card, not from
    // chance.
    if (_game.player().isNewPlayer() && _host.tutorialSpecialRoomMode()) {
        for (int pos : {1, 7, 9, 15, 17}) {
            _drawn.push(first->getValueAt(pos));
        }
    } else {
        static const char* const letters[] = {"B", "I", "N", "G", "O"};
        const int s = _game.meta().sourceNumbersPerCol();
        std::vector<std::vector<int>> columns(static_cast<std::size_t>(first->numCols()));
        for (int n : _game.uncalledNumbers()) {
            // Numbers start at 1, hence the subtraction: with 15 per column, 15 falls in column 0
            // and 16 in column 1.
            const int c = s > 0 ? (n - 1) / s : 0;
            if (c >= 0 && c < first->numCols()) {
                columns[static_cast<std::size_t>(c)].push_back(n);
            }
        }
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].empty()) {
                _drawn.push(c < 5 ? letters[c] : "");
            } else {
                _drawn.push(columns[c][_host.random().index(columns[c].size())]);
            }
        }
    }
    auto& draw5 = _game.state().draw5Numbers;
    for (const platform::Value& v : _drawn.elements()) {
        const int n = v.isNumber() ? v.toInt() : 0;
        // A number already listed from an earlier draw is not added twice.
        if (std::find(draw5.begin(), draw5.end(), n) == draw5.end()) {
            draw5.push_back(n);
        }
    }
    placeCardWide();
}

void BoostersPlacerDraw5::updateExtraData() {
    // The base call must come first, since it creates the objects that receive "data".
    BoostersPlacer::updateExtraData();
    for (auto& card : _extraData) {
        for (auto& extra : card) {
            // Each placement gets its own copy, so changing one leaves the others intact.
            extra.set("data", _drawn.deepCopy());
        }
    }
}

}  // namespace bingo
