/*
 * Registers the cell mediator under its qualified name, for lookup by that string.
 */
#include "bingo/roomextensions/special/rm_17/SplRoom17CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom17CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_17::SplRoom17CellMediator")
