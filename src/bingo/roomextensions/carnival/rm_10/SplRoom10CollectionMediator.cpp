/*
 * Feeds the balloon popup its countdown and reopens it when the week ends. Once registered, it
 * listens for two carnival timer events: an update reads the time left from the injected player
 * and passes it to the popup, while a reset calls the popup's closeCall. The countdown is also
 * pushed directly from onRegister and initView, so the text does not depend on an event arriving
 * first.
 */
#include "bingo/roomextensions/carnival/rm_10/SplRoom10CollectionMediator.h"

#include "bingo/models/player/BingoPlayer.h"
#include "bingo/roomextensions/carnival/rm_10/SplRoom10CarnivalEvent.h"
#include "bingo/roomextensions/carnival/rm_10/SplRoom10Collection.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom10CollectionMediator,
                     "com.torvik.bingo.roomextensions.carnival.rm_10::SplRoom10CollectionMediator")

namespace bingo {

std::shared_ptr<SplRoom10Collection> SplRoom10CollectionMediator::balloons() const {
    // Null when the popup is missing or of another type, so both timer handlers test the result
    // before using it.
    return std::dynamic_pointer_cast<SplRoom10Collection>(_popup);
}

void SplRoom10CollectionMediator::onRegister() {
    PopupCollectionMediator::onRegister();
    timerUpdateCarnivallistener();
    _updateListener = addEventListener(SplRoom10CarnivalEvent::CARNIVAL_TIMER_UPDATE,
                                       [this](platform::events::Event&) { timerUpdateCarnivallistener(); });
    _resetListener = addEventListener(SplRoom10CarnivalEvent::CARNIVAL_TIMER_RESET,
                                      [this](platform::events::Event&) { timerResetCarnivalListener(); });
}

void SplRoom10CollectionMediator::initView() {
    PopupCollectionMediator::initView();
    // The art exists from here on: the countdown shows before its next step.
    timerUpdateCarnivallistener();
}

void SplRoom10CollectionMediator::timerUpdateCarnivallistener() {
    auto popup = balloons();
    auto player = getInjectedInstance<BingoPlayer>();
    if (popup && player) popup->updateTimeLeftForCollectionReset(player->timeLeftForSoloBingoColl());
}

void SplRoom10CollectionMediator::timerResetCarnivalListener() {
    // The player model reset the balloons and told the back end as the week ended.
    if (auto popup = balloons()) popup->closeCall();
}

void SplRoom10CollectionMediator::cleanUp() {
    // Both handlers capture this, so they are removed before the base class tears down, and the
    // ids are zeroed so that no stale one is kept.
    removeEventListener(_updateListener);
    removeEventListener(_resetListener);
    _updateListener = _resetListener = 0;
    PopupCollectionMediator::cleanUp();
}

}  // namespace bingo
