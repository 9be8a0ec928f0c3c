/*
 * Registers CellMediator under its dotted class name and adds no behaviour.
 */
#include "bingo/view/room/card/CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CellMediator, "com.torvik.bingo.view.room.card::CellMediator")
