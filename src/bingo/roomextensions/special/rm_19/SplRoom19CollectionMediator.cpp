/*
 * Registers the diver room's collection mediator under its qualified class name; the class adds
 * nothing of its own.
 */
#include "bingo/roomextensions/special/rm_19/SplRoom19CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom19CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_19::SplRoom19CollectionMediator")
