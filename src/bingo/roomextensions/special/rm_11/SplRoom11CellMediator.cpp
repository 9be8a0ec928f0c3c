/*
 * Registers the room's cell mediator under its qualified name, so it can be looked up by that
 * string.
 */
#include "bingo/roomextensions/special/rm_11/SplRoom11CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom11CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_11::SplRoom11CellMediator")
