/*
 * Registers the cell mediator type under its qualified name; it adds no behaviour.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom05CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_05::SplRoom05CellMediator")
