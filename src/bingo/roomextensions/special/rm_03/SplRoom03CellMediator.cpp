/*
 * Registers the gem cell's mediator, which adds nothing to its base class.
 */
#include "bingo/roomextensions/special/rm_03/SplRoom03CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom03CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_03::SplRoom03CellMediator")
