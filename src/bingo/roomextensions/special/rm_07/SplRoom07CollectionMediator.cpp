/*
 * Registers the bomb room's collection mediator under its qualified name, adding no behaviour.
 */
#include "bingo/roomextensions/special/rm_07/SplRoom07CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom07CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_07::SplRoom07CollectionMediator")
