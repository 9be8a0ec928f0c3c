/*
 * Switches automatic bingo on for a card, but not until the base init has accepted the card's
 * data; a refused card returns false unchanged here.
 */
#include "bingo/roomextensions/special/rm_04/SplRoom04CardModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom04CardModel, "com.torvik.bingo.roomextensions.special.rm_04::SplRoom04CardModel")

namespace bingo {

bool SplRoom04CardModel::init(int cardId, const platform::Value& cardData) {
    if (!CardModel::init(cardId, cardData)) return false;
    setAutoBingo(true);
    return true;
}

}  // namespace bingo
