/*
 * Makes an update call for every recorded mark and, when the outcomes are known, hands control to
 * the card view so that its waiting mark can turn the carousel.
 */
#include "bingo/roomextensions/carnival/rm_12/SplRoom12RoomModel.h"

#include "bingo/roomextensions/carnival/generic/CarnivalGameScreenView.h"
#include "bingo/roomextensions/carnival/rm_12/SplRoom12CardView.h"
#include "bingo/view/room/RoomView.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom12RoomModel, "com.torvik.bingo.roomextensions.carnival.rm_12::SplRoom12RoomModel")

namespace bingo {

SplRoom12RoomModel::SplRoom12RoomModel() {
    _textForHTPComp = {"286", "293", "294", "295"};
}

void SplRoom12RoomModel::markRecorded() {
    makeUpdateCall();
}

void SplRoom12RoomModel::outcomesKnown() {
    auto view = getInjectedInstance<RoomView>();
    // Only card 0 is told. With no room view, another kind of screen or another kind of card, the
    // casts give null and nothing happens.
    auto* screen = view ? dynamic_cast<CarnivalGameScreenView*>(view->gameScreenView().get()) : nullptr;
    if (auto card = screen ? std::dynamic_pointer_cast<SplRoom12CardView>(screen->getCard(0)) : nullptr)
        card->outcomesKnown();
}

}  // namespace bingo
