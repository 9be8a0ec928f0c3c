/*
 * Registers the cell mediator under its qualified name, so a lookup by name finds it.
 */
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCellMediator.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014XmasCellMediator,
                     "com.torvik.bingo.roomextensions.special.xmas_2014::SplRoom2014XmasCellMediator")
