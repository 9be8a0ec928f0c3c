/*
 * Registers the cell mediator under its full class name; it adds no behaviour.
 */
#include "bingo/roomextensions/special/rm_16/SplRoom16CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom16CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_16::SplRoom16CellMediator")
