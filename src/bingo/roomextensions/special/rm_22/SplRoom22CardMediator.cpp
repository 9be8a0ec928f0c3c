/*
 * Registers the lights room's card mediator by name; its behaviour is inherited.
 */
#include "bingo/roomextensions/special/rm_22/SplRoom22CardMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom22CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_22::SplRoom22CardMediator")
