/*
 * Registers the room's card model under its qualified name for lookup by string.
 */
#include "bingo/roomextensions/special/rm_11/SplRoom11CardModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom11CardModel, "com.torvik.bingo.roomextensions.special.rm_11::SplRoom11CardModel")
