/*
 * Registers the card model under its class name string; it adds nothing.
 */
#include "bingo/roomextensions/special/rm_09/SplRoom09CardModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom09CardModel, "com.torvik.bingo.roomextensions.special.rm_09::SplRoom09CardModel")
