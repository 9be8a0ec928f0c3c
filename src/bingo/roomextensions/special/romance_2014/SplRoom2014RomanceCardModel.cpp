/*
 * Sets up a card's figure positions at zero steps with one target for both, taken from the room
 * configuration through the shared rules. The card view steps the same pairs as cells are marked.
 */
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCardModel.h"

#include "bingo/models/room/RoomModel.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/RomanceRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014RomanceCardModel,
                     "com.torvik.bingo.roomextensions.special.romance_2014::SplRoom2014RomanceCardModel")

namespace bingo {

int SplRoom2014RomanceCardModel::getCharIndex(int cellId) {
    return RomanceRoomRules::charIndex(cellId);
}

bool SplRoom2014RomanceCardModel::init(int cardId, const platform::Value& cardData) {
    if (!CardModel::init(cardId, cardData)) return false;
    // A card that has already won stays off (the base's rule).
    setAutoBingo(true);
    const auto room = getInjectedInstance<RoomModel>();
    const int target = RomanceRoomRules::target(room ? room->config() : platform::Value::object());
    // A target below 1 does not fail init. It is stored as it is, and the view then refuses every
    // step and every automatic claim.
    if (target < 1)
        log("ERROR - the room configuration gives no daubsPerCharacter: card " + std::to_string(cardId) +
            " never calls by itself");
    *_charactersPositions = {{{0, target}, {0, target}}};
    return true;
}

}  // namespace bingo
