/*
 * Registers the card mediator under its class name string, with its behaviour inherited unchanged.
 */
#include "bingo/roomextensions/special/rm_09/SplRoom09CardMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom09CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_09::SplRoom09CardMediator")
