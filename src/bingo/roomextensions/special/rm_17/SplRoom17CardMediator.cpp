/*
 * Registers the card mediator under its full class name; SplRoomFreeCellCardMediator does the
 * work.
 */
#include "bingo/roomextensions/special/rm_17/SplRoom17CardMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom17CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_17::SplRoom17CardMediator")
