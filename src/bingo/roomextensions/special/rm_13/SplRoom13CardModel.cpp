#include "bingo/roomextensions/special/rm_13/SplRoom13CardModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom13CardModel, "com.torvik.bingo.roomextensions.special.rm_13::SplRoom13CardModel")

namespace bingo {

bool SplRoom13CardModel::init(int cardId, const platform::Value& cardData) {
    setAllowUnCalledNumberDaub(false);
    if (!CardModel::init(cardId, cardData)) return false;
    // A card that has already won stays off (the base's rule).
    setAutoBingo(true);
    return true;
}

}  // namespace bingo
