/*
 * Starts a carnival component once its mediator is registered, provided the view is a CompView.
 */
#include "bingo/roomextensions/carnival/generic/CompMediator.h"

#include "bingo/models/room/RoomModel.h"
#include "bingo/roomextensions/carnival/generic/CompView.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CompMediator, "com.torvik.bingo.roomextensions.carnival.generic::CompMediator")

namespace bingo {

void CompMediator::onRegister() {
    GameScreenComponentMediator::onRegister();
    auto view = std::dynamic_pointer_cast<CompView>(_view);
    if (!view) return;
    // The locale must come first: the components write their texts while they build, and without
    // it they show bare ids.
    view->setLocalXml(getInjectedInstance<core::LocaleXML>());
    view->initCarnivalComponents(getInjectedInstance<RoomModel>());
}

}  // namespace bingo
