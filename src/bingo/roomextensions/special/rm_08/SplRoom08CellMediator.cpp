/*
 * Registers the cell mediator by name; its behaviour is the base's own.
 */
#include "bingo/roomextensions/special/rm_08/SplRoom08CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom08CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_08::SplRoom08CellMediator")
