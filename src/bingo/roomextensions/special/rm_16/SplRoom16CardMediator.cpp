/*
 * Registers the card mediator by name; its behaviour is inherited from
 * SplRoomFreeCellCardMediator.
 */
#include "bingo/roomextensions/special/rm_16/SplRoom16CardMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom16CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_16::SplRoom16CardMediator")
