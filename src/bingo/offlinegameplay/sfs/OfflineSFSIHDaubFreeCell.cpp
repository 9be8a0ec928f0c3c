/*
 * Records a position as a mark only if it lies on the card; a missing or non-numeric "pos" reaches
 * that test as -1.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSIHDaubFreeCell.h"

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"

namespace bingo {

void OfflineSFSIHDaubFreeCell::process(const platform::Value& fields) {
    const int pos = intField(fields, "pos");
    if (_card->isOnCard(pos)) {
        _card->pushMarkedPos(pos, game()->stateCache());
    }
}

}  // namespace bingo
