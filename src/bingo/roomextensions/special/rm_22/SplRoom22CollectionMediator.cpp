/*
 * Registers the lights room's collection mediator under its qualified name, the key for finding
 * it.
 */
#include "bingo/roomextensions/special/rm_22/SplRoom22CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom22CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_22::SplRoom22CollectionMediator")
