/*
 * Registers the mediator under its qualified class name; all behaviour comes from
 * PopupCollectionMediator.
 */
#include "bingo/roomextensions/special/rm_15/SplRoom15CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom15CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_15::SplRoom15CollectionMediator")
