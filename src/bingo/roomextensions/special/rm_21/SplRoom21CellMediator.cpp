/*
 * Registers the nut room's cell mediator under its dotted class name.
 */
#include "bingo/roomextensions/special/rm_21/SplRoom21CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom21CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_21::SplRoom21CellMediator")
