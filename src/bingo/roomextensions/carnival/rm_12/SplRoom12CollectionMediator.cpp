/*
 * Registers the collection's mediator by its qualified name; its base does all the work.
 */
#include "bingo/roomextensions/carnival/rm_12/SplRoom12CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom12CollectionMediator,
                     "com.torvik.bingo.roomextensions.carnival.rm_12::SplRoom12CollectionMediator")
