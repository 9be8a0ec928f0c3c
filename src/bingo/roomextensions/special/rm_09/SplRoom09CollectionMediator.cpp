/*
 * Registers the room's collection mediator under its qualified name, so it can be looked up by
 * that string.
 */
#include "bingo/roomextensions/special/rm_09/SplRoom09CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom09CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_09::SplRoom09CollectionMediator")
