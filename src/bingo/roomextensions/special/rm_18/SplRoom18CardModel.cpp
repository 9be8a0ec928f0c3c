/*
 * Registers the card model under its dotted class name.
 */
#include "bingo/roomextensions/special/rm_18/SplRoom18CardModel.h"

#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom18CardModel, "com.torvik.bingo.roomextensions.special.rm_18::SplRoom18CardModel")
