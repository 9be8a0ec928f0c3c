/*
 * Registers the cell mediator under its class name string, its event relaying inherited unchanged.
 */
#include "bingo/roomextensions/special/rm_09/SplRoom09CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom09CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_09::SplRoom09CellMediator")
