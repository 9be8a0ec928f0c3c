/*
 * Registers the collection mediator under its full class name; filling is left to
 * PopupCollectionMediator.
 */
#include "bingo/roomextensions/special/rm_16/SplRoom16CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom16CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_16::SplRoom16CollectionMediator")
