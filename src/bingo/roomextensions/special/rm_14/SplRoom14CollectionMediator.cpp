/*
 * Registers the collection mediator under its dotted class name and adds no code of its own.
 */
#include "bingo/roomextensions/special/rm_14/SplRoom14CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom14CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_14::SplRoom14CollectionMediator")
