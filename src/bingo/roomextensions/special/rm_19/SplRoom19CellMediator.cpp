/*
 * Registers the cell mediator under its string name; the behaviour is CellMediator's own.
 */
#include "bingo/roomextensions/special/rm_19/SplRoom19CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom19CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_19::SplRoom19CellMediator")
