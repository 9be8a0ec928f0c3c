/*
 * Registers the photo room's cell mediator, which adds nothing to its base.
 */
#include "bingo/roomextensions/special/rm_20/SplRoom20CellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom20CellMediator,
                     "com.torvik.bingo.roomextensions.special.rm_20::SplRoom20CellMediator")
