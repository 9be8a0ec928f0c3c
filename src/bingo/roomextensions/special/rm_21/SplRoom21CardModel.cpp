/*
 * Registers the nut room's card model under its dotted name.
 */
#include "bingo/roomextensions/special/rm_21/SplRoom21CardModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom21CardModel, "com.torvik.bingo.roomextensions.special.rm_21::SplRoom21CardModel")
