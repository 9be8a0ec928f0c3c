/*
 * Registers the mediator under its qualified name string; the class adds no behaviour.
 */
#include "bingo/roomextensions/special/rm_13/SplRoom13CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom13CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_13::SplRoom13CollectionMediator")
