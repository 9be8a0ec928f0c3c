/*
 * Registers the collection mediator type under its qualified name, with no behaviour added.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05CollectionMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom05CollectionMediator,
                     "com.torvik.bingo.roomextensions.special.rm_05::SplRoom05CollectionMediator")
