/*
 * Registers the room's collection mediator, which adds nothing to its base, under its qualified
 * class name.
 */
#include "bingo/roomextensions/special/rm_06/SplRoom06CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom06CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_06::SplRoom06CollectionMediator")
