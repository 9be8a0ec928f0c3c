/*
 * Puts the walker's route into the bingo call in place of the base card's sequence.
 */
#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCardModel.h"

namespace bingo {

bool SplRoomPFCardModel::init(int cardId, const platform::Value& cardData) {
    _pathSequence.clear();
    return CardModel::init(cardId, cardData);
}

VOBingoCall SplRoomPFCardModel::getDataForBingoCall() const {
    VOBingoCall call = CardModel::getDataForBingoCall();
    // A stored route wins; the source is asked only while none is stored, and without a source the
    // sequence stays empty.
    call.jsdbdSeq = !_pathSequence.empty() || !_routeSource ? _pathSequence : _routeSource();
    return call;
}

void SplRoomPFCardModel::cleanUp() {
    _routeSource = nullptr;
    CardModel::cleanUp();
}

}  // namespace bingo
