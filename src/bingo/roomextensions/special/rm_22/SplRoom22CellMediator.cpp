/*
 * Registers the lights room's cell mediator by name; its behaviour comes from CellMediator.
 */
#include "bingo/roomextensions/special/rm_22/SplRoom22CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom22CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_22::SplRoom22CellMediator")
