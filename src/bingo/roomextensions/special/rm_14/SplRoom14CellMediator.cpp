/*
 * Registers the cell mediator under its dotted class name; its behaviour is inherited.
 */
#include "bingo/roomextensions/special/rm_14/SplRoom14CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom14CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_14::SplRoom14CellMediator")
