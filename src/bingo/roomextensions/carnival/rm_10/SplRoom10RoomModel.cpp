/*
 * Saves a daub as soon as it is recorded, and passes the news of known outcomes on to the card.
 * The two halves meet in the card view, which works out for itself what its marks hit.
 */
#include "bingo/roomextensions/carnival/rm_10/SplRoom10RoomModel.h"

#include "bingo/roomextensions/carnival/generic/CarnivalGameScreenView.h"
#include "bingo/roomextensions/carnival/rm_10/SplRoom10CardView.h"
#include "bingo/view/room/RoomView.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom10RoomModel, "com.torvik.bingo.roomextensions.carnival.rm_10::SplRoom10RoomModel")

namespace bingo {

SplRoom10RoomModel::SplRoom10RoomModel() {
    _textForHTPComp = {"286", "290", "291", "292"};
}

void SplRoom10RoomModel::markRecorded() {
    makeUpdateCall();
}

// Walks from the injected room view to its screen and then to card 0, the one card told. A missing
// view, or a screen or card of another type, ends the walk quietly.
void SplRoom10RoomModel::outcomesKnown() {
    auto view = getInjectedInstance<RoomView>();
    auto* screen = view ? dynamic_cast<CarnivalGameScreenView*>(view->gameScreenView().get()) : nullptr;
    if (auto card = screen ? std::dynamic_pointer_cast<SplRoom10CardView>(screen->getCard(0)) : nullptr)
        card->outcomesKnown();
}

}  // namespace bingo
