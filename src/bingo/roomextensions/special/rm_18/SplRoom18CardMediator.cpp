/*
 * Registers the card mediator under its dotted class name.
 */
#include "bingo/roomextensions/special/rm_18/SplRoom18CardMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom18CardMediator,
                     "com.torvik.bingo.roomextensions.special.rm_18::SplRoom18CardMediator")
