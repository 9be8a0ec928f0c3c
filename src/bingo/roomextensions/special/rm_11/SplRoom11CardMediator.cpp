/*
 * Registers the room's card mediator under its qualified name, so it can be looked up by that
 * string.
 */
#include "bingo/roomextensions/special/rm_11/SplRoom11CardMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom11CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_11::SplRoom11CardMediator")
