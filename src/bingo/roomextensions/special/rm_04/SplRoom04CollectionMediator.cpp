/*
 * Registers the mediator under its full class name; its behaviour is inherited from
 * PopupCollectionMediator.
 */
#include "bingo/roomextensions/special/rm_04/SplRoom04CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom04CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_04::SplRoom04CollectionMediator")
