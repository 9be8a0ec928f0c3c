/*
 * Registers the nut room's card mediator under its dotted class name.
 */
#include "bingo/roomextensions/special/rm_21/SplRoom21CardMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom21CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_21::SplRoom21CardMediator")
