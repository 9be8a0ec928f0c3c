/*
 * Registers the mediator by its class name; its behaviour is all inherited.
 */
#include "bingo/view/room/gamescreen/ChatAndWinnersMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::ChatAndWinnersMediator, "com.torvik.bingo.view.room.gamescreen::ChatAndWinnersMediator")
