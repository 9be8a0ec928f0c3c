/*
 * Registers the collection popup's mediator under its class name string; its behaviour is all
 * inherited.
 */
#include "bingo/roomextensions/special/rm_08/SplRoom08CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom08CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_08::SplRoom08CollectionMediator")
