/*
 * Turns the automatic bingo on before the carnival card's own init runs, and passes that init's
 * result through unchanged.
 */
#include "bingo/roomextensions/carnival/rm_10/SplRoom10CardModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom10CardModel, "com.torvik.bingo.roomextensions.carnival.rm_10::SplRoom10CardModel")

namespace bingo {

bool SplRoom10CardModel::init(int cardId, const platform::Value& cardData) {
    setAutoBingo(true);
    return CarnivalCardModel::init(cardId, cardData);
}

}  // namespace bingo
