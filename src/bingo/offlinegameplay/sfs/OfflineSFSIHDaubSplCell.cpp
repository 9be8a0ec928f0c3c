/*
 * Takes a list of positions and marks those on the card that are not marked yet, ignoring a
 * message whose list is not an array.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSIHDaubSplCell.h"

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"

namespace bingo {

void OfflineSFSIHDaubSplCell::process(const platform::Value& fields) {
    const platform::Value positions = fields.get("jsdbdPos");
    if (!positions.isArray()) {
        return;
    }
    for (const platform::Value& p : positions.elements()) {
        // An entry that is no number becomes -1 and is left to the card test, so one bad entry
        // does not stop the rest.
        const int pos = p.isNumber() ? p.toInt() : -1;
        if (_card->isOnCard(pos) && !_card->hasMarked(pos)) {
            _card->pushMarkedPos(pos, game()->stateCache());
        }
    }
}

}  // namespace bingo
