/*
 * Registers the plane room's card mediator under its dotted class name; its behaviour is
 * inherited.
 */
#include "bingo/roomextensions/special/rm_15/SplRoom15CardMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom15CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_15::SplRoom15CardMediator")
