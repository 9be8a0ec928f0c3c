/*
 * Registers the romance cell's mediator under its qualified name; the behaviour is all inherited.
 */
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014RomanceCellMediator,
                     "com.torvik.bingo.roomextensions.special.romance_2014::SplRoom2014RomanceCellMediator")
